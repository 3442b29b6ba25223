/*
 * Lists the items that each room kind can hold, as the type arguments of RoomController and
 * RoomDataAsset. A scene slot names its item as text, which ReadSlot turns into a value of the
 * room's own list, refusing a name that is not in it.
 */
#pragma once

#include "engine/core/Enum.h"

// The item types of each room kind. Their numbers are stored in saves; their names are also their models' names.

namespace velliora {

// New values belong at the end of a list: one put in the middle would shift the numbers after it
// away from those in existing saves.
NAMED_ENUM(LobbyModelType, Lobby_Desk, Lobby_Computer, Lobby_Phone, Lobby_Printer, Lobby_Carpet, Lobby_Decor);

NAMED_ENUM(SmallTableModelType, SmallTable_Table, SmallTable_Chair, SmallTable_Plate, SmallTable_Food, SmallTable_Drink,
           SmallTable_Decor, SmallTable_Carpet, SmallTable_CeilingFan);

NAMED_ENUM(BigTableModelType, BigTable_Table, BigTable_Chair, BigTable_Plate, BigTable_Food, BigTable_Drink,
           BigTable_Decor, BigTable_Carpet, BigTable_CeilingFan);

NAMED_ENUM(KitchenModelType, Kitchen_Fridge, Kitchen_Cupboards, Kitchen_ChoppingStation, Kitchen_Stove_Oven,
           Kitchen_Sink, Kitchen_Food, Kitchen_Decor);

NAMED_ENUM(CleanModelType, Clean_Table, Clean_Vacuum, Clean_Trolley, Clean_Broom, Clean_ProductClean, Clean_Decor);

NAMED_ENUM(RestroomModelType, Restroom_SinkMale, Restroom_SinkFemale, Restroom_StallFemale, Restroom_StallMale,
           Restroom_HandsDryer);

NAMED_ENUM(BarModelType, Bar_BarShelf, Bar_Desk, Bar_BarChair, Bar_GuestTable, Bar_MachineDJ, Bar_Decor);

NAMED_ENUM(CoffeeModelType, Coffee_GuestTable1, Coffee_GuestTable2, Coffee_DrinkMachine, Coffee_IceCreamMachine,
           Coffee_CoffeeMachine, Coffee_Fridge, Coffee_BakeryGlass, Coffee_Case, Coffee_Grinder, Coffee_Blender,
           Coffee_Decor, Coffee_CoffeeBar);

NAMED_ENUM(PowerModelType, Power_BigGenerator, Power_MediumGenerator, Power_SmallGenerator);

NAMED_ENUM(ManagerModelType, Manager_Desk, Manager_Table, Manager_Fridge, Manager_Bookshelf, Manager_Clock,
           Manager_Television, Manager_Decor);

NAMED_ENUM(VIPRoomModelType, VIPRoom_Table, VIPRoom_Television, VIPRoom_Camera, VIPRoom_Decor, VIPRoom_Chair,
           VIPRoom_Food, VIPRoom_Clock, VIPRoom_Lamp, VIPRoom_Decor2);

// These names have no room prefix, so a slot here says Fridge where a kitchen's slot says
// Kitchen_Fridge.
NAMED_ENUM(ConveyorModelType, Fridge, Cupboards, ChoppingStation, Stove_Oven, Sink, Chair, Table);

// One value is enough for many items, since slots may repeat a type and are told apart by index.
NAMED_ENUM(ParkingModelType, ParkingSlot);

}  // namespace velliora
