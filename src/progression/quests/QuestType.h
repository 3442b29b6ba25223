#pragma once

#include "engine/core/Enum.h"

namespace velliora {

/// What a quest asks for. A Build_ goal is reported with 0, an Upgrade_ goal with the item's level, and a Buy_ goal
/// with the number owned.
NAMED_ENUM(QuestType, Build_Table, Build_BigTable, Build_PowerRoom, Build_CleanRoom, Build_Restroom, Build_BarRoom,
           Build_CoffeeRoom, Build_VIPRoom, Build_Parking, Upgrade_Lobby_Desk, Upgrade_Lobby_Computer,
           Upgrade_Lobby_Phone, Upgrade_Lobby_Printer, Upgrade_Lobby_Carpet, Upgrade_Lobby_Decor,
           Upgrade_SmallTable_Table, Upgrade_SmallTable_Chair, Upgrade_SmallTable_Plates, Upgrade_SmallTable_Drink,
           Upgrade_SmallTable_Decor, Upgrade_BigTable_Table, Upgrade_BigTable_Chair, Upgrade_BigTable_Plates,
           Upgrade_BigTable_Drink, Upgrade_BigTable_Decor, Upgrade_Kitchen_StoveOven, Upgrade_Kitchen_ChoppingStation,
           Upgrade_Kitchen_Sink, Upgrade_Kitchen_CupBoard, Upgrade_Kitchen_Fridge, Upgrade_Kitchen_Food,
           Upgrade_Kitchen_Decor, Upgrade_Power_SmallGenerator, Upgrade_Power_MediumGenerator,
           Upgrade_Power_BigGenerator, Upgrade_Clean_Vacuum, Upgrade_Clean_Trolley, Upgrade_Clean_Broom,
           Upgrade_Clean_ProductClean, Upgrade_Clean_Table, Upgrade_Clean_Decor, Upgrade_Restroom_MaleStall,
           Upgrade_Restroom_FemaleStall, Upgrade_Restroom_MaleSink, Upgrade_Restroom_FemaleSink,
           Upgrade_Restroom_HandDryer, Upgrade_Coffee_CoffeeBar, Upgrade_Coffee_Table, Upgrade_Coffee_DrinkMachine,
           Upgrade_Coffee_IceCreamMachine, Upgrade_Coffee_CoffeeMachine, Upgrade_Coffee_Grinder, Upgrade_Coffee_Blender,
           Upgrade_Coffee_BakeryGlass, Upgrade_Coffee_Case, Upgrade_Coffee_Fridge, Upgrade_Coffee_Decor,
           Upgrade_Bar_Desk, Upgrade_Bar_Shelf, Upgrade_Bar_Chair, Upgrade_Bar_Table, Upgrade_Bar_MachineDJ,
           Upgrade_Bar_Decor, Upgrade_Manager_Desk, Upgrade_Manager_Table, Upgrade_Manager_Fridge,
           Upgrade_Manager_Bookshelf, Upgrade_Manager_Clock, Upgrade_Manager_Television, Upgrade_Manager_Decor,
           Upgrade_VIPRoom_Table, Upgrade_VIPRoom_Chair, Upgrade_VIPRoom_Television, Upgrade_VIPRoom_Clock,
           Upgrade_VIPRoom_Lamp, Upgrade_VIPRoom_Decor, Upgrade_VIPRoom_Decor2, Buy_SmallTables, Buy_BigTables,
           Buy_VIPRooms, Buy_LobbyComputers, Buy_KitchenStove_Oven, Buy_KitchenChoppingStation, Buy_KitchenSinks,
           Buy_CleanVacuums, Buy_CleanTrolleys, Buy_CleanBrooms, Buy_RestroomFemaleStalls, Buy_RestroomMaleStalls,
           Buy_RestroomHandsDryer, Buy_BarChairs, Buy_BarTables, Buy_CoffeeTables, Buy_PowerSmallGenerator,
           Buy_PowerMediumGenerator, Buy_PowerBigGenerator, Upgrade_Conveyor_StoveOven,
           Upgrade_Conveyor_ChoppingStation, Upgrade_Conveyor_Sink, Upgrade_Conveyor_CupBoard, Upgrade_Conveyor_Fridge,
           Upgrade_Conveyor_Chair, Upgrade_Conveyor_Table);

}  // namespace velliora
