/*
 * Ties item upgrades in each room kind to the quest system. A constant table per kind pairs an
 * item type with the quest for its upgrades and, on some rows, a second quest for how many are
 * bought. Each controller's constructor hands its table to the shared base, which keeps only a
 * span over it, so the tables must outlive every controller. When told of an upgrade, the base
 * finds the item's row and triggers its quests; in the other direction it turns a quest into the
 * index of an item in the room. The parking controller has no table and is only registered here.
 */
#include "world/rooms/RoomKinds.h"

#include <algorithm>

#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(LobbyRoomController);
REGISTER_BEHAVIOUR(SmallTableRoomController);
REGISTER_BEHAVIOUR(BigTableRoomController);
REGISTER_BEHAVIOUR(KitchenRoomController);
REGISTER_BEHAVIOUR(CleanRoomController);
REGISTER_BEHAVIOUR(RestroomController);
REGISTER_BEHAVIOUR(BarRoomController);
REGISTER_BEHAVIOUR(CoffeeRoomController);
REGISTER_BEHAVIOUR(PowerRoomController);
REGISTER_BEHAVIOUR(ManagerRoomController);
REGISTER_BEHAVIOUR(VIPRoomController);
REGISTER_BEHAVIOUR(ConveyorRoomController);
REGISTER_BEHAVIOUR(ParkingRoomController);

namespace {

using enum QuestType;

// Only the computer's row has a count quest, so for the other lobby items the report stops after
// the upgrade quest.
constexpr QuestHook<LobbyModelType> kLobbyHooks[] = {
    {LobbyModelType::Lobby_Desk, Upgrade_Lobby_Desk},
    {LobbyModelType::Lobby_Computer, Upgrade_Lobby_Computer, Buy_LobbyComputers},
    {LobbyModelType::Lobby_Phone, Upgrade_Lobby_Phone},
    {LobbyModelType::Lobby_Printer, Upgrade_Lobby_Printer},
    {LobbyModelType::Lobby_Carpet, Upgrade_Lobby_Carpet},
    {LobbyModelType::Lobby_Decor, Upgrade_Lobby_Decor},
};

// A triggered quest is given a type and a number but not the room, so upgrades in any room that
// uses this controller look the same to it.
constexpr QuestHook<SmallTableModelType> kSmallTableHooks[] = {
    {SmallTableModelType::SmallTable_Table, Upgrade_SmallTable_Table},
    {SmallTableModelType::SmallTable_Chair, Upgrade_SmallTable_Chair},
    {SmallTableModelType::SmallTable_Plate, Upgrade_SmallTable_Plates},
    {SmallTableModelType::SmallTable_Drink, Upgrade_SmallTable_Drink},
    {SmallTableModelType::SmallTable_Decor, Upgrade_SmallTable_Decor},
};

constexpr QuestHook<BigTableModelType> kBigTableHooks[] = {
    {BigTableModelType::BigTable_Table, Upgrade_BigTable_Table},
    {BigTableModelType::BigTable_Chair, Upgrade_BigTable_Chair},
    {BigTableModelType::BigTable_Plate, Upgrade_BigTable_Plates},
    {BigTableModelType::BigTable_Drink, Upgrade_BigTable_Drink},
    {BigTableModelType::BigTable_Decor, Upgrade_BigTable_Decor},
};

constexpr QuestHook<KitchenModelType> kKitchenHooks[] = {
    {KitchenModelType::Kitchen_Fridge, Upgrade_Kitchen_Fridge},
    {KitchenModelType::Kitchen_Cupboards, Upgrade_Kitchen_CupBoard},
    {KitchenModelType::Kitchen_ChoppingStation, Upgrade_Kitchen_ChoppingStation, Buy_KitchenChoppingStation},
    {KitchenModelType::Kitchen_Stove_Oven, Upgrade_Kitchen_StoveOven, Buy_KitchenStove_Oven},
    {KitchenModelType::Kitchen_Sink, Upgrade_Kitchen_Sink, Buy_KitchenSinks},
    {KitchenModelType::Kitchen_Food, Upgrade_Kitchen_Food},
    {KitchenModelType::Kitchen_Decor, Upgrade_Kitchen_Decor},
};

// The three count quests differ, so vacuums, trolleys and brooms are each counted on their own.
constexpr QuestHook<CleanModelType> kCleanHooks[] = {
    {CleanModelType::Clean_Table, Upgrade_Clean_Table},
    {CleanModelType::Clean_Vacuum, Upgrade_Clean_Vacuum, Buy_CleanVacuums},
    {CleanModelType::Clean_Trolley, Upgrade_Clean_Trolley, Buy_CleanTrolleys},
    {CleanModelType::Clean_Broom, Upgrade_Clean_Broom, Buy_CleanBrooms},
    {CleanModelType::Clean_ProductClean, Upgrade_Clean_ProductClean},
    {CleanModelType::Clean_Decor, Upgrade_Clean_Decor},
};

// Male and female stalls have separate upgrade and count quests, so buying one kind never raises
// the total reported for the other.
constexpr QuestHook<RestroomModelType> kRestroomHooks[] = {
    {RestroomModelType::Restroom_SinkMale, Upgrade_Restroom_MaleSink},
    {RestroomModelType::Restroom_SinkFemale, Upgrade_Restroom_FemaleSink},
    {RestroomModelType::Restroom_StallFemale, Upgrade_Restroom_FemaleStall, Buy_RestroomFemaleStalls},
    {RestroomModelType::Restroom_StallMale, Upgrade_Restroom_MaleStall, Buy_RestroomMaleStalls},
    {RestroomModelType::Restroom_HandsDryer, Upgrade_Restroom_HandDryer},
};

constexpr QuestHook<BarModelType> kBarHooks[] = {
    {BarModelType::Bar_BarShelf, Upgrade_Bar_Shelf},
    {BarModelType::Bar_Desk, Upgrade_Bar_Desk},
    {BarModelType::Bar_BarChair, Upgrade_Bar_Chair, Buy_BarChairs},
    {BarModelType::Bar_GuestTable, Upgrade_Bar_Table, Buy_BarTables},
    {BarModelType::Bar_MachineDJ, Upgrade_Bar_MachineDJ},
    {BarModelType::Bar_Decor, Upgrade_Bar_Decor},
};

// The two guest table types share both quests. With two of the first type and one of the second
// bought, an upgrade of either reports 3 to the count quest. The order of these rows matters too:
// a lookup from the shared upgrade quest stops at the first match, which is the first table type.
constexpr QuestHook<CoffeeModelType> kCoffeeHooks[] = {
    {CoffeeModelType::Coffee_GuestTable1, Upgrade_Coffee_Table, Buy_CoffeeTables},
    {CoffeeModelType::Coffee_GuestTable2, Upgrade_Coffee_Table, Buy_CoffeeTables},
    {CoffeeModelType::Coffee_DrinkMachine, Upgrade_Coffee_DrinkMachine},
    {CoffeeModelType::Coffee_IceCreamMachine, Upgrade_Coffee_IceCreamMachine},
    {CoffeeModelType::Coffee_CoffeeMachine, Upgrade_Coffee_CoffeeMachine},
    {CoffeeModelType::Coffee_Fridge, Upgrade_Coffee_Fridge},
    {CoffeeModelType::Coffee_BakeryGlass, Upgrade_Coffee_BakeryGlass},
    {CoffeeModelType::Coffee_Case, Upgrade_Coffee_Case},
    {CoffeeModelType::Coffee_Grinder, Upgrade_Coffee_Grinder},
    {CoffeeModelType::Coffee_Blender, Upgrade_Coffee_Blender},
    {CoffeeModelType::Coffee_Decor, Upgrade_Coffee_Decor},
    {CoffeeModelType::Coffee_CoffeeBar, Upgrade_Coffee_CoffeeBar},
};

constexpr QuestHook<PowerModelType> kPowerHooks[] = {
    {PowerModelType::Power_BigGenerator, Upgrade_Power_BigGenerator, Buy_PowerBigGenerator},
    {PowerModelType::Power_MediumGenerator, Upgrade_Power_MediumGenerator, Buy_PowerMediumGenerator},
    {PowerModelType::Power_SmallGenerator, Upgrade_Power_SmallGenerator, Buy_PowerSmallGenerator},
};

constexpr QuestHook<ManagerModelType> kManagerHooks[] = {
    {ManagerModelType::Manager_Desk, Upgrade_Manager_Desk},
    {ManagerModelType::Manager_Table, Upgrade_Manager_Table},
    {ManagerModelType::Manager_Fridge, Upgrade_Manager_Fridge},
    {ManagerModelType::Manager_Bookshelf, Upgrade_Manager_Bookshelf},
    {ManagerModelType::Manager_Clock, Upgrade_Manager_Clock},
    {ManagerModelType::Manager_Television, Upgrade_Manager_Television},
    {ManagerModelType::Manager_Decor, Upgrade_Manager_Decor},
};

// The two decor types have an upgrade quest each, so unlike the coffee tables they are reported
// and looked up separately.
constexpr QuestHook<VIPRoomModelType> kVIPRoomHooks[] = {
    {VIPRoomModelType::VIPRoom_Table, Upgrade_VIPRoom_Table},
    {VIPRoomModelType::VIPRoom_Television, Upgrade_VIPRoom_Television},
    {VIPRoomModelType::VIPRoom_Decor, Upgrade_VIPRoom_Decor},
    {VIPRoomModelType::VIPRoom_Chair, Upgrade_VIPRoom_Chair},
    {VIPRoomModelType::VIPRoom_Clock, Upgrade_VIPRoom_Clock},
    {VIPRoomModelType::VIPRoom_Lamp, Upgrade_VIPRoom_Lamp},
    {VIPRoomModelType::VIPRoom_Decor2, Upgrade_VIPRoom_Decor2},
};

// These quests are distinct from the kitchen's, though the items are alike: upgrading a sink here
// does not trigger the kitchen's sink quest.
constexpr QuestHook<ConveyorModelType> kConveyorHooks[] = {
    {ConveyorModelType::Fridge, Upgrade_Conveyor_Fridge},
    {ConveyorModelType::Cupboards, Upgrade_Conveyor_CupBoard},
    {ConveyorModelType::ChoppingStation, Upgrade_Conveyor_ChoppingStation},
    {ConveyorModelType::Stove_Oven, Upgrade_Conveyor_StoveOven},
    {ConveyorModelType::Sink, Upgrade_Conveyor_Sink},
    {ConveyorModelType::Chair, Upgrade_Conveyor_Chair},
    {ConveyorModelType::Table, Upgrade_Conveyor_Table},
};

}  // namespace

// Finds the row by the slot's item type, reports the level or levels reached, then the number
// bought if the row has a count quest. An item type without a row reports nothing. It reads the
// level from the slot, so the slot must already hold the new level when this is called.
template <class T>
void QuestRoomController<T>::TriggerQuestUpgrade(int indexItem) {
    const ModelPosition<T>& slot = this->Slot(indexItem);
    const auto hook = std::ranges::find(hooks, slot.type, &QuestHook<T>::item);
    if (hook == hooks.end()) return;

    QuestManager& quests = ProfileManager::PlayerData().GetQuestManager();
    // A stored level above the item's maximum is reported as the maximum.
    const int top = std::min(slot.level, this->GetLevelMaxItem(indexItem));
    // One loop serves both modes, as only its start differs. At level 3, Each triggers 1, 2 and 3,
    // while Current starts at the top and triggers 3 alone. Each therefore repeats the lower
    // levels at every upgrade. At level 0, Each triggers nothing, but Current still runs once,
    // with 0.
    for (int level = levels == ReportedLevels::Each ? 1 : top; level <= top; ++level) {
        quests.TriggerQuest(hook->upgrade, level);
    }

    // Past this point the count is known to be set. The comparison below relies on that, since two
    // empty optionals are equal and would match every row that has no count quest.
    if (!hook->count) return;
    int bought = 0;
    // Sums over all rows with the same count quest, the item's own row included, so that types
    // which share a quest add up to one total.
    for (const QuestHook<T>& other : hooks) {
        if (other.count == hook->count) bought += this->GetTotalModelOwnerByType(other.item);
    }
    // The number is the room's whole total, not the increase since the last report.
    quests.TriggerQuest(*hook->count, bought);
}

// The reverse of the lookup above, by upgrade quest only. A quest that is no row's upgrade quest,
// such as one that counts purchases, gives index 0, so the result alone does not tell whether a
// row was found.
template <class T>
int QuestRoomController<T>::GetFirstItemIndexByQuest(const Quest& quest) const {
    const auto hook = std::ranges::find(hooks, quest.type, &QuestHook<T>::upgrade);
    return hook == hooks.end() ? 0 : this->GetFirstItemIndexByType(hook->item);
}

// The member templates are defined in this source file, so each model type whose controller
// derives from QuestRoomController has to be instantiated here for other files to link against. A
// new room kind needs a line here, a table above and a constructor below.
template class QuestRoomController<LobbyModelType>;
template class QuestRoomController<SmallTableModelType>;
template class QuestRoomController<BigTableModelType>;
template class QuestRoomController<KitchenModelType>;
template class QuestRoomController<CleanModelType>;
template class QuestRoomController<RestroomModelType>;
template class QuestRoomController<BarModelType>;
template class QuestRoomController<CoffeeModelType>;
template class QuestRoomController<PowerModelType>;
template class QuestRoomController<ManagerModelType>;
template class QuestRoomController<VIPRoomModelType>;
template class QuestRoomController<ConveyorModelType>;

// The constructors are defined here because the tables are visible in this file alone. Each array
// turns into a span without being copied, which is sound because the arrays have static storage.
LobbyRoomController::LobbyRoomController() : QuestRoomController(kLobbyHooks) {}
SmallTableRoomController::SmallTableRoomController() : QuestRoomController(kSmallTableHooks) {}
BigTableRoomController::BigTableRoomController() : QuestRoomController(kBigTableHooks) {}
KitchenRoomController::KitchenRoomController() : QuestRoomController(kKitchenHooks) {}
CleanRoomController::CleanRoomController() : QuestRoomController(kCleanHooks) {}
RestroomController::RestroomController() : QuestRoomController(kRestroomHooks) {}
BarRoomController::BarRoomController() : QuestRoomController(kBarHooks) {}
CoffeeRoomController::CoffeeRoomController() : QuestRoomController(kCoffeeHooks) {}
// A generator raised to level 3 triggers its upgrade quest with 3 only, where most other rooms
// would trigger 1, 2 and 3. The conveyor room below reports in the same way.
PowerRoomController::PowerRoomController() : QuestRoomController(kPowerHooks, ReportedLevels::Current) {}
ManagerRoomController::ManagerRoomController() : QuestRoomController(kManagerHooks) {}
VIPRoomController::VIPRoomController() : QuestRoomController(kVIPRoomHooks) {}
ConveyorRoomController::ConveyorRoomController() : QuestRoomController(kConveyorHooks, ReportedLevels::Current) {}

}  // namespace velliora
