/*
 * Plays the panels of a room by tapping their widgets, then compares what the player, the room and
 * the screen say. The shared fixture prepares a room by calling the game directly, and the tests
 * go through the panel for the step they are about. Cash is often set to an exact sum before a
 * purchase, so that the remainder proves the price taken. Short waits between steps let the
 * interface catch up before it is read.
 */
#include "agents/staff/BaseStaffSetting.h"
#include "engine/storage/SettingsFile.h"
#include "engine/ui/Rect.h"
#include "progression/outfits/SkinManager.h"
#include "progression/tutorials/Tutorials.h"
#include "support/InterfaceTest.h"
#include "support/WindowSize.h"
#include "ui/room/PanelRoomInfo.h"
#include "ui/room/UITabStaff.h"

namespace velliora {
namespace {

using testing::ElementsAre;

class RoomPanels : public InterfaceTest {
protected:
    static IRoomController& Table() { return Room(RoomID::Table1); }
    static int Waiters() { return Table().GetStaffSetting()->GetTotalStaffCurrent(); }
    static int OutfitOfWaiter(int position) {
        return Player().skinManager->GetSkinIDInIndex(position, StaffID::Waiter);
    }

    void Build(RoomID id) {
        Director().BuildRoom(id, 0);
        Wait(2);
    }
    // Picks an item by its place in the list, since the first shown rootUIItem holds one child per
    // item, so the room's panel must be open. A failed assertion here leaves only this helper, and
    // the test goes on.
    void TapItem(int index) {
        ASSERT_TRUE(Hand([this] { driver->Frame(); }).TryTap(Hand::FindShown("rootUIItem").at(0)->Child(index)));
        Wait(0.1);
    }
    // Calls the room itself and not its panel, so the rewards for these levels stay unpaid until
    // the room's panel opens. The inner loop ends only because each call raises the level.
    static void UpgradeFully(IRoomController& room) {
        for (int item = 0; item < room.GetTotalModel(); ++item) {
            while (room.GetLevelItem(item) < room.GetLevelMaxItem(item)) room.OnUpgradeItem(item);
        }
    }
};

TEST_F(RoomPanels, BuildingTakesThePriceShownAndNeedsItFirst) {
    const float price = static_cast<float>(Director().buildData.GetBuildCashPrice(RoomID::Table1));
    SetCash(price - 1);
    TapRoom(RoomID::Table1);
    ASSERT_THAT(UI().ShownPanels(), ElementsAre(UIPanelType::PanelManagerBuild));
    EXPECT_FALSE(IsEnabled("btnBuild"));
    EXPECT_TRUE(IsOnScreen("warningCash"));

    // The panel stays open while the cash changes, and the short wait lets the button notice. Of
    // price + 7, exactly 7 must remain.
    SetCash(price + 7);
    Wait(0.1);
    Tap("btnBuild");
    EXPECT_TRUE(Director().IsOpen(RoomID::Table1));
    EXPECT_EQ(Player().GetCash(), 7);
    EXPECT_FALSE(UI().isHasPopupOnScene);
}

TEST_F(RoomPanels, AnUpgradeCostsThePriceShownBeforeIt) {
    Build(RoomID::Table1);
    TapRoom(RoomID::Table1);
    TapItem(4);
    const float price = static_cast<float>(Table().GetUpgradePriceItem(4));
    // The cash covers one purchase and nothing more: the item reads BUY before it and UPGRADE at
    // level 1, and with 0 left the button for the next level is off.
    SetCash(price);
    Wait(0.1);
    EXPECT_EQ(TextOf("txtUpgrade"), "BUY");

    Tap("btnUpgrade");
    EXPECT_EQ(Table().GetLevelItem(4), 1);
    EXPECT_EQ(Player().GetCash(), 0);
    EXPECT_EQ(TextOf("txtUpgrade"), "UPGRADE");
    EXPECT_FALSE(IsEnabled("btnUpgrade"));
}

TEST_F(RoomPanels, UpgradingARoomToTheTopPaysBothRewardsOnce) {
    Build(RoomID::Power);
    UpgradeFully(*Director().PowerRoom);
    Build(RoomID::Table1);
    SetCash(1e7f);
    const int gems = Player().GetGem();
    TapRoom(RoomID::Table1);
    for (int item = 0; item < Table().GetTotalModel(); ++item) {
        TapItem(item);
        for (int level = Table().GetLevelItem(item); level < Table().GetLevelMaxItem(item); ++level) {
            Run("tap btnUpgrade");
            // The first reward is 5 gems at half of the room's progress and the second another 10
            // at the whole, so the gain reads 0, then 5, then 15. Checking after each tap catches
            // a reward paid early, late or twice.
            EXPECT_EQ(Player().GetGem() - gems, Table().GetProcessUpgrade() >= 1      ? 15
                                                : Table().GetProcessUpgrade() >= 0.5f ? 5
                                                                                      : 0);
        }
        EXPECT_TRUE(IsOnScreen("btnMaxUpgrade"));
    }
    // Going back to the tab starts another look for unpaid rewards, which must find none.
    Tap("btnTabUpgrade");
    Wait(3);
    EXPECT_EQ(Player().GetGem(), gems + 15);
}

TEST_F(RoomPanels, UnpaidRewardsAreCaughtUpOnceAndForTheirOwnRoom) {
    Build(RoomID::Table1);
    UpgradeFully(Table());
    const int gems = Player().GetGem();
    TapRoom(RoomID::Table1);
    Run("tap btnTabUpgrade");  // A second catch-up starts while the first still runs.
    // The panel moves on to the kitchen while the table's rewards may still be on their way. They
    // must arrive in full, 5 + 10, and the kitchen must not show a stage as complete.
    Run("tap PanelRoomInfo/btnClose");
    PanelRoomInfo::FocusRoom(*Director().KitchenRoom);
    UI().ShowPanelRoomInfo(Director().KitchenRoom);
    Wait(3);
    EXPECT_EQ(Player().GetGem(), gems + 15);
    EXPECT_FALSE(IsOnScreen("objCompleteReward1"));
}

// A damaged record of the rewards paid no longer knows what it paid: what the rooms had reached is taken as paid, so
// the damage pays nothing, and an upgrade still pays the stage that it reaches.
class RewardsDamaged : public RoomPanels, public testing::WithParamInterface<const char*> {};

// Junk, or a name where the game keeps the number of the room whose stages were paid.
TEST_P(RewardsDamaged, PaysNoStageAgain) {
    Build(RoomID::Table1);
    UpgradeFully(Table());
    TapRoom(RoomID::Table1);
    // Opening the panel pays for the finished table, so the gems are counted only once that is
    // over.
    Wait(3);
    const int gems = Player().GetGem();
    // The record is overwritten between two runs of the game, and the inner block ends the file
    // object's life before the next launch.
    Quit();
    {
        Settings::Values stored;
        SettingsFile file(folder.Path(), stored);
        file.Write({{"RewardRoomManager", std::string(GetParam())}});
        ASSERT_TRUE(file.Flush());
    }
    options.scene = WorldSceneName(1);
    Launch(options.scene);
    Director().IsPauseGame = true;
    TapRoom(RoomID::Table1);
    Wait(3);
    EXPECT_EQ(Player().GetGem(), gems);
    EXPECT_TRUE(IsOnScreen("objCompleteReward2"));
    Run("tap PanelRoomInfo/btnClose");

    Build(RoomID::Restroom);
    SetCash(1e7f);
    TapRoom(RoomID::Restroom);
    IRoomController& restroom = Room(RoomID::Restroom);
    // Both loops stop as soon as progress reaches a half, so only the first stage is due and the
    // gain is exactly 5.
    for (int item = 0; item < restroom.GetTotalModel() && restroom.GetProcessUpgrade() < 0.5f; ++item) {
        TapItem(item);
        while (restroom.GetLevelItem(item) < restroom.GetLevelMaxItem(item) && restroom.GetProcessUpgrade() < 0.5f)
            Run("tap btnUpgrade");
    }
    EXPECT_EQ(Player().GetGem(), gems + 5);
}

// The second record is well-formed JSON with both stages in it, so it tests the room's number
// alone, where the first can't be parsed at all.
INSTANTIATE_TEST_SUITE_P(RoomPanels, RewardsDamaged,
                         testing::Values("{junk", R"({"_RewardRooms": [{"roomID": "seven", "type": 0, "world": 1},
                                                                       {"roomID": "seven", "type": 1, "world": 1}]})"),
                         [](const auto& info) { return info.index == 0 ? "Junk" : "ANameForARoom"; });

TEST_F(RoomPanels, HiringGoesThroughTheOutfitPanel) {
    Build(RoomID::Table1);
    SetCash(1000);
    TapRoom(RoomID::Table1);
    Tap("btnTabStaff");
    Tap("btnHire");
    // Closing the outfit panel without a purchase must hire nobody and leave the room's panel
    // open.
    Tap("PanelSkin/btnClose");
    EXPECT_EQ(Waiters(), 0);
    EXPECT_TRUE(UI().isHasPopupOnScene);

    // The second hire costs more than the first: 1000 - 200 - 600 leaves 200, and the button for a
    // third is then off.
    for (const char* price : {"200", "600"}) {
        Tap("btnHire");
        EXPECT_EQ(TextOf("PanelSkin/txtCash"), price);
        Tap("btnBuyCash");
        Tap("PanelSkin/btnClose");
    }
    EXPECT_EQ(Waiters(), 2);
    EXPECT_EQ(Player().GetCash(), 200);

    Tap("btnHire");
    EXPECT_FALSE(IsEnabled("btnBuyCash"));
}

TEST_F(RoomPanels, AHireThatTheTutorialRefusesLeavesNothingPending) {
    Build(RoomID::Table1);
    TapRoom(RoomID::Table1);
    Tap("btnTabStaff");
    Tutorials::instance->IsShow = true;
    Tap("btnHire");
    EXPECT_FALSE(UI().IsPanelSkinActive());
    EXPECT_FALSE(PanelRoomInfo::instance->uiTabStaff->isHiring);
}

TEST_F(RoomPanels, UnderATutorialThePanelIgnoresTapsUntilItsSpotlightIsDue) {
    Build(RoomID::Table1);
    Tutorials::instance->IsShow = true;
    PanelRoomInfo::FocusRoom(Table());
    UI().ShowPanelRoomInfo(&Table());
    // After 0.5 seconds the tab can't be reached and after 0.8 it can, so the delay must end
    // between the two.
    Wait(0.5);
    EXPECT_EQ(Hand::FindReachable("btnTabStaff"), nullptr);
    Wait(0.3);
    EXPECT_NE(Hand::FindReachable("btnTabStaff"), nullptr);
}

TEST_F(RoomPanels, OutfitsAreBoughtUnlockedWornAndTakenOff) {
    constexpr int kThreeAdOutfit = 27, kGemOutfit = 50;
    FurnishAt(1);
    // The difference may be negative, so the player has 100 gems whatever the start, and the
    // outfit takes them all.
    Player().AddGem(100 - Player().GetGem());
    TapRoom(RoomID::Table1);
    Tap("btnTabStaff");
    Tap("slot0");
    Tap("outfit4");
    Tap("btnBuyGem");
    EXPECT_EQ(Player().GetGem(), 0);
    EXPECT_EQ(OutfitOfWaiter(0), kGemOutfit);

    Tap("outfit2");
    for (const char* left : {"3/3", "2/3", "1/3"}) {
        EXPECT_EQ(TextOf("txtVideo"), left);
        Tap("btnUnlockVideo");
        WatchAd();
    }
    EXPECT_EQ(OutfitOfWaiter(0), kThreeAdOutfit);

    Tap("PanelSkin/btnClose");
    Tap("slot1");
    Tap("outfit2");
    EXPECT_EQ(TextOf("txtSkinState"), "Using");
    Tap("outfit4");
    // No gems are left, so this works only because an outfit bought for one waiter can be chosen
    // for another.
    Tap("btnSelect");
    EXPECT_EQ(OutfitOfWaiter(1), kGemOutfit);
    Tap("outfit4");
    Tap("btnRemove");
    EXPECT_EQ(OutfitOfWaiter(1), SkinManager::kNoSkin);
}

TEST_F(RoomPanels, TheStaffListHiresAtTheKindsOwnPrice) {
    BaseStaffSetting& reception = *Director().LobbyRoom->GetStaffSetting();
    const int hired = reception.GetTotalStaffCurrent();
    SetCash(static_cast<float>(reception.staffData.costPerStaff));
    Tap("btnManagerStaff");
    EXPECT_EQ(Hand::FindShown("staffRow").size(), 3u);
    Tap("btnHire");
    EXPECT_EQ(Player().GetCash(), 0);

    Return();
    EXPECT_EQ(Director().LobbyRoom->GetStaffSetting()->GetTotalStaffCurrent(), hired + 1);
}

TEST_F(RoomPanels, TheShortcutsLeadToTheRightRoom) {
    Build(RoomID::Table1);
    Tap("panelWarningWaiter");
    EXPECT_EQ(Director().selectedRoom, &Table());
    EXPECT_TRUE(IsOnScreen("uiTabStaff"));
    Tap("PanelRoomInfo/btnClose");

    Tap("gauges/btnGoRoom");
    EXPECT_THAT(UI().ShownPanels(), ElementsAre(UIPanelType::PanelManagerBuild));
}

class RoomPanelWindows : public RoomPanels, public testing::WithParamInterface<WindowSize> {
protected:
    // The size must be set before the base class's setup runs.
    void SetUp() override {
        options.width = GetParam().width;
        options.height = GetParam().height;
        RoomPanels::SetUp();
    }
    static Area ScreenBounds(const std::string& name) {
        return Hand::FindShown(name).at(0)->Get<Rect>()->ScreenBounds();
    }
};

// The sheet's lower corners may lie under the edge of a tall window, but in a wide one it is a card in the middle, and
// shows whole.
TEST_P(RoomPanelWindows, TheFrameShowsUnderTheRoomsTotals) {
    Build(RoomID::Table1);
    TapRoom(RoomID::Table1);
    const Area frame = ScreenBounds("PanelRoomInfo/frame");
    const Area totals = ScreenBounds("PanelRoomInfo/uiTabProfit");
    // A window of 540 by 960 is exactly 9/16 and counts as tall, since only a larger ratio is
    // wide.
    const bool isWide = Input::ScreenSize().x / Input::ScreenSize().y > 9.0f / 16;
    EXPECT_GE(totals.min.y, 0);
    EXPECT_LT(frame.min.y, totals.min.y);
    // Compares two truths, so a tall window must cut off the bottom of the frame just as a wide
    // one must show it.
    EXPECT_EQ(frame.min.y >= 0, isWide) << "the frame's bottom is at " << frame.min.y;
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, RoomPanelWindows, testing::ValuesIn(kTallAndWide), WindowName);

}  // namespace
}  // namespace velliora
