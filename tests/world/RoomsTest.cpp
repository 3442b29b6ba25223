/*
 * Checks what rooms keep and compute: whether they are hidden, buildable or open, the levels of
 * their items, and the prices, earnings, energy and quest progress that follow from those levels.
 * Changes go through the director and the room controllers. Return() then restarts the game, so a
 * value read after it has been through the save.
 */
#include "agents/staff/BaseStaffSetting.h"
#include "engine/gfx/ModelView.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/RoomSave.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestManager.h"
#include "support/WorldTest.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/ChefManager.h"
#include "world/managers/WaiterManager.h"

namespace velliora {
namespace {

using enum RoomID;

class RoomsTest : public WorldTest {
protected:
    // The open model is checked first and wins over the build sign. A room that shows neither is
    // hidden.
    static std::string Look(RoomID id) {
        Node& room = *Room(id).node;
        if (room.Find("_ObjModelRoom")->IsActive()) return "open";
        return room.Find("_ObjBuildRoom")->IsActive() ? "buildable" : "hidden";
    }
    static std::vector<std::string> Looks(std::initializer_list<RoomID> ids) {
        std::vector<std::string> looks;
        for (const RoomID id : ids) looks.push_back(Look(id));
        return looks;
    }
    static ModelPosition<KitchenModelType>& KitchenSlot(int index) {
        return Director().KitchenRoom->roomSetting->modelPositions.at(index);
    }
};

TEST_F(RoomsTest, TablesAreOfferedOneAtATimeAndBuildingSurvivesARestart) {
    Enter();
    EXPECT_THAT(Looks({Lobby, Kitchen, Manager}), testing::Each("open"));
    EXPECT_THAT(Looks({Table1, Power, Restroom, Clean, Bar, CoffeeRoom, VIPRoom, VIPRoom2}),
                testing::Each("buildable"));
    EXPECT_THAT(Looks({Table2, Table3, BigTable1}), testing::Each("hidden"));

    for (const RoomID id : {Table1, Table2, Table3, Clean}) Director().BuildRoom(id, 0);
    Room(Table2).OnUpgradeItem(0);
    Room(Lobby).OnUpgradeItem(4);
    // The first round checks the running game and the second the one loaded from the save, against
    // the same values.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Looks({Table3, Clean, BigTable1, BigTable2}),
                    testing::ElementsAre("open", "open", "buildable", "hidden"));
        // Table2's item was owned from the start, so one upgrade makes it level 2. The lobby's
        // item 4 goes from 0 to 1.
        EXPECT_EQ(Room(Table2).GetLevelItem(0), 2);
        EXPECT_EQ(Room(Lobby).GetLevelItem(4), 1);
        EXPECT_TRUE(Director().objCashTipClean->IsActive());
        Return();
    }
}

TEST_F(RoomsTest, APlayerWithNoTableAndNoCashIsGivenSome) {
    Enter();
    Director().ConsumeCash(Director().GetCash() - 300);
    Return();
    // The gift is 1000 on top of the 300 left. The second return adds nothing, because 1300 is no
    // longer too little.
    EXPECT_EQ(Director().GetCash(), 1300);
    Return();
    EXPECT_EQ(Director().GetCash(), 1300);
}

TEST_F(RoomsTest, TotalsFollowTheItemTable) {
    Enter();
    KitchenRoomController& kitchen = *Director().KitchenRoom;
    auto& slots = kitchen.roomSetting->modelPositions;
    slots.resize(2);
    // The new value is complete before it is assigned, so the slot keeps its own RootObject while
    // taking over the first slot's type.
    slots[1] = {.type = slots[0].type, .RootObject = slots[1].RootObject, .currentModel = {}, .PowerRate = 1.5f};
    // A copy, because the table that it comes from is replaced below.
    auto row = *std::ranges::find(kitchen.roomDataAsset.datas, slots[0].type, &BaseModelData<KitchenModelType>::type);
    row.upgradePrices = {333, 1000};
    // Earnings and time cuts are read at the level itself, energy at the level less one, and a
    // level past the end takes the last entry. The 7 stands at level 0 and must never be paid.
    row.moneyEarns = {7, 1, 2.5625f};
    row.reduceTimes = {0, 0.5f, 1};
    row.energyRequires = {2, 5, 9};
    kitchen.roomDataAsset = {.timeService = 6, .profitBase = 10, .datas = {row}};

    // 333 * 1.5 = 499.5, and the fraction is dropped.
    EXPECT_EQ(kitchen.GetUpgradePriceItem(1), 499);
    EXPECT_EQ(kitchen.GetMoneyEarnItem(1), 0);
    kitchen.OnUpgradeItem(1);
    EXPECT_EQ(kitchen.totalEnergyUsed, 2) << "the first level of an item owned from the start is free";
    // Two items at level 1 save half a second each: 6 - 2 * 0.5 = 5.
    EXPECT_EQ(kitchen.GetTimeServiceCurrent(), 5);

    // Seven upgrades from level 1 are more than the item can take; it stops at 5.
    for (int i = 0; i < 7; ++i) kitchen.OnUpgradeItem(0);
    kitchen.OnUpgradeItem(1);
    EXPECT_EQ(kitchen.GetLevelItem(0), 5);
    EXPECT_EQ(kitchen.totalEnergyUsed, (9 - 2) + 5);
    // The base of 10 plus 2.5625 for each of the two items.
    EXPECT_EQ(kitchen.GetTotalMoneyEarn(), 15.12f) << "15.125, with halves to even";
    EXPECT_EQ(kitchen.GetUpgradePriceItem(1), 1500);
    // Each level gives its own number of points: 1 + 2 + 3 + 4 + 5 for the first item, 1 + 2 for
    // the second.
    EXPECT_EQ(kitchen.GetTotalUpgradePoint(), 15 + 3);
    // Seven levels reached out of two times five.
    EXPECT_FLOAT_EQ(kitchen.GetProcessUpgrade(), 0.7f);
    EXPECT_EQ(slots[0].RootObject->ChildCount(), 1);
    EXPECT_EQ(slots[0].currentModel->Get<ModelView>()->Key().args, ModelKey{}.With("level", 5).args);
}

TEST_F(RoomsTest, OneBadStoredLevelCostsNoOtherItemItsUpgrades) {
    Enter();
    // Levels are written past the room's own checks, so SaveRoom has to be called by hand to store
    // them.
    KitchenSlot(1).level = 99;
    KitchenSlot(2).level = -3;
    KitchenSlot(5).level = 4;
    Room(Kitchen).SaveRoom();
    Return();
    EXPECT_EQ(Room(Kitchen).GetLevelItem(2), 0);
    EXPECT_EQ(Room(Kitchen).GetLevelItem(5), 4);
    // The next save rewrites the room after the bad levels were loaded, and it must not lose slot
    // 5 either.
    Room(Kitchen).OnUpgradeItem(0);
    Return();
    EXPECT_EQ(Room(Kitchen).GetLevelItem(5), 4);
}

TEST_F(RoomsTest, APreviewOffersNoPlacesAndAnUpgradeReplacesThem) {
    constexpr int kOwnedSink = 6, kSecondSink = 9;
    Enter();
    // The list is a reference and shows later changes, while the first sink is held on its own to
    // be recognised after it is replaced.
    const auto& sinks = AllRoomManager::instance->_ChefManagers->sinkNodes;
    const auto first = sinks.at(0);

    Room(Kitchen).TurnOnSelectedEffectItem(kSecondSink);
    Wait(0.3);
    EXPECT_GT(KitchenSlot(kSecondSink).currentModel->Get<ModelView>()->emission, 0);
    // The preview model glows in its slot, but its sink must not be offered to the chefs.
    EXPECT_EQ(sinks.size(), 1);
    Room(Kitchen).TurnOffSelectedEffectItem();
    EXPECT_EQ(KitchenSlot(kSecondSink).RootObject->ChildCount(), 0);

    Room(Kitchen).OnUpgradeItem(kSecondSink);
    // Upgrading the owned sink swaps its model, so the list ends with two new places and without
    // the first one.
    Room(Kitchen).OnUpgradeItem(kOwnedSink);
    driver->Frame();
    EXPECT_EQ(sinks.size(), 2);
    EXPECT_THAT(sinks, testing::Not(testing::Contains(first)));
}

TEST_F(RoomsTest, UpgradesReportLevelsAndCountsToTheQuests) {
    Enter();
    Director().SaveRateGame();
    Director().BuildRoom(Power, 0);
    Director().BuildRoom(CoffeeRoom, 0);
    std::vector<Quest> quests;
    for (const auto& [type, level] : {std::pair(QuestType::Upgrade_Lobby_Desk, 1),
                                      {QuestType::Upgrade_Lobby_Desk, 3},
                                      {QuestType::Upgrade_Power_SmallGenerator, 1},
                                      {QuestType::Upgrade_Power_SmallGenerator, 2},
                                      {QuestType::Buy_CoffeeTables, 3}}) {
        Quest& quest = quests.emplace_back();
        // The size already counts the new quest, so the ids run from 9001 to 9005.
        quest.questID = 9000 + static_cast<int>(quests.size());
        quest.type = type;
        quest.level = level;
    }
    QuestManager& manager = Player().GetQuestManager();
    // Emptied first, so that only these five quests can become claimable.
    manager = {};
    manager.InitQuest(quests);

    Room(Lobby).OnUpgradeItem(0);
    Room(Power).OnUpgradeItem(0);
    Room(CoffeeRoom).OnUpgradeItem(Director().CoffeeRoom->GetFirstItemIndexByType(CoffeeModelType::Coffee_GuestTable2));
    // Quest 9005 asks for three tables and is met by one purchase, so its number is a count of
    // pieces, not a level.
    EXPECT_THAT(manager.claimableID, testing::ElementsAre(9001, 9004, 9005));

    quests[0].type = QuestType::Upgrade_Kitchen_Fridge;
    EXPECT_EQ(KitchenSlot(Room(Kitchen).GetFirstItemIndexByQuest(quests[0])).type, KitchenModelType::Kitchen_Fridge);
}

TEST_F(RoomsTest, AWaiterHiredBeforeTheFirstTableStillServesIt) {
    Enter();
    Room(Table1).OnHireStaff();
    Director().BuildRoom(Table1, 0);
    const auto& waiters = AllRoomManager::instance->GetWaiterManager(0)->HiredWaiter;
    ASSERT_EQ(waiters.size(), 1);
    // Tips for waiters can only come from a served table, so they prove that the early hire is at
    // work.
    EXPECT_TRUE(WaitUntil([] { return Player().GetTipWaiter() > 0; }, 120));
}

TEST_F(RoomsTest, EnergyIsTakenByRoomsAndItemsAndMadeByGenerators) {
    Enter();
    EXPECT_TRUE(Director().IsEnoughEnergy(0));
    EXPECT_FALSE(Director().IsEnoughEnergy(1));

    Director().BuildRoom(Power, 0);
    Director().BuildRoom(Restroom, 0);
    const int dryer = Director().WCRooms[0]->GetFirstItemIndexByType(RestroomModelType::Restroom_HandsDryer);
    // What the generator makes, less the restroom and its dryer. Checking this amount and one more
    // pins the balance exactly.
    const int left = Room(Power).GetTotalEnergyEarn() - Director().buildData.GetBuildEnergy(Restroom) -
                     Room(Restroom).GetEnergyRequireItem(dryer);
    Room(Restroom).OnUpgradeItem(dryer);
    EXPECT_TRUE(Director().IsEnoughEnergy(left));
    EXPECT_FALSE(Director().IsEnoughEnergy(left + 1));
}

}  // namespace
}  // namespace velliora
