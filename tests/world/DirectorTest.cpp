/*
 * Runs whole play sessions against the director and checks what a player would notice: pay for
 * time away, day and night, prices, purchases, prompts and camera moves. Each test enters a world,
 * then moves it on through the driver's frames and clock or through a simulated hand. Results are
 * read from the live singletons, so a reload or relaunch in mid-test changes which objects the
 * later lines see.
 */
#include "drive/Hand.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Lighting.h"
#include "engine/storage/Settings.h"
#include "foundation/rewards/ItemReward.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "shop/OfferData.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"

namespace velliora {
namespace {

using enum RoomID;

class DirectorTest : public WorldTest {
protected:
    static float Money(RoomID id) { return Room(id).GetTotalMoneyEarn(); }
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }
    static std::vector<UIPanelType> Panels() { return UIManager::instance->ShownPanels(); }

    // The lambda captures the fixture and looks up the driver when a gesture runs, so the hand can
    // be built before there is a driver.
    Hand hand{[this] { driver->Frame(); }};
};

TEST_F(DirectorTest, TenMinutesAwayPayByTheFormula) {
    Enter();
    Director().SaveRateGame();
    for (const RoomID id : {Table1, Table2, Table3, BigTable1, Restroom, Bar, CoffeeRoom}) Director().BuildRoom(id, 0);
    const float perMeal = Money(Kitchen) + Money(Lobby);
    // Each table serves a kitchen and a lobby share with its own price, hence 3 * perMeal for
    // three small tables. The factors 2 and 4 match the seats of a small and a big table.
    const float food =
        5 * (2 * (Money(Table1) + Money(Table2) + Money(Table3) + 3 * perMeal) + 4 * (Money(BigTable1) + perMeal));
    const float expected = food + 8 * (2 * Money(Restroom) + Money(Bar) + Money(CoffeeRoom));

    // 119 seconds is still too short to pay anything, which pins the lower limit.
    driver->Away(119);
    EXPECT_EQ(Director().GetOfflineProfit(), 0);
    driver->Away(600);
    EXPECT_EQ(Clock().hours, 17);
    EXPECT_FLOAT_EQ(Director().GetOfflineProfit(), expected);
    EXPECT_EQ(Director().GetTotalReputationOffline(), 40);
    EXPECT_THAT(Panels(), testing::Contains(UIPanelType::PanelBalanceOffline));

    // A restart after the same absence must pay the same as staying loaded in the background.
    Return(600);
    EXPECT_FLOAT_EQ(Director().GetOfflineProfit(), expected);
}

TEST_F(DirectorTest, ComingBackAtNightReloadsTheScene) {
    Enter();
    SetClock(22, 0);
    // A Ref turns false once its object is destroyed, so it proves below that the old scene is
    // gone.
    const Ref<GameManager> before = GameManager::instance;
    // A minute away is an hour on the clock: 180 seconds from 22:00 pass midnight and end at 1.
    driver->Away(180);
    Wait(0.1);
    EXPECT_FALSE(before);
    EXPECT_EQ(Clock().hours, 1);
    EXPECT_FALSE(Director().IsPauseGame);
}

TEST_F(DirectorTest, SalariesAreDueOnceThereIsATableAndLampsFollowTheClock) {
    Enter();
    // Starts a minute short of the hour and returns the drop in cash across it. Income in that
    // window would offset the pay. The hour must be at least 1, as the clock is set to hour - 1.
    const auto paidAt = [&](int hour) {
        SetClock(hour - 1, 59);
        const float before = Director().GetCash();
        WaitUntil([&] { return Clock().hours == hour; }, 2);
        driver->Frame();
        return before - Director().GetCash();
    };
    const Lighting& light = *Scenes::Find<Lighting>();
    EXPECT_EQ(paidAt(19), 0);
    EXPECT_TRUE(light.intensity == 1 && !light.lamps->IsShown());

    Director().BuildRoom(Table1, 0);
    Room(Table1).OnHireStaff();
    // One worker's pay per room, so the sum holds while each of the three has a single hire.
    int salaries = 0;
    for (const RoomID id : {Lobby, Kitchen, Table1})
        salaries += Director().GetSalaryForPerStaff(*Room(id).GetStaffSetting());
    EXPECT_EQ(paidAt(20), salaries);
    EXPECT_TRUE(light.intensity == 0 && light.lamps->IsShown());
    EXPECT_EQ(paidAt(5), 0);
    EXPECT_EQ(paidAt(6), salaries);
    EXPECT_TRUE(light.intensity == 1 && !light.lamps->IsShown());
}

TEST_F(DirectorTest, RemotePricesReplaceOnlyWhatTheyValidlyName) {
    // Only the second entry takes hold, on BigTable2. The entries 0, x and 7 leave their rooms at
    // cashRequire.
    WriteFile("remote_config.json", R"({"room_price_w1": "0,5000,x,7"})");
    Enter();
    const BuildData& builds = Director().buildData;
    EXPECT_EQ(builds.GetBuildCashPrice(BigTable2), 5000);
    for (const RoomID id : {BigTable1, BigTable3, BigTable4, Bar})
        EXPECT_EQ(builds.GetBuildCashPrice(id), builds.GetData(id)->cashRequire);
}

TEST_F(DirectorTest, ABoughtPackageSurvivesAKill) {
    Enter();
    OfferData offer;
    offer.itemRewards = {{.type = ItemType::VIPMarketing},
                         {.type = ItemType::GodenSuit},
                         {.type = ItemType::IncreaseProfit, .amount = 50},
                         {.type = ItemType::Cash, .amount = 5000},
                         {.type = ItemType::ADTicket, .amount = 3}};
    const float cash = Director().GetCash();
    const int tickets = Player().ResourceSave.GetADTicket();
    Director().OnCollectRewardIAPPackage(offer);
    EXPECT_FLOAT_EQ(Director().GetTotalIncomeRate(), 1.5f);
    // One frame is all the game gets before the relaunch, so the purchases must be stored by then.
    driver->Frame();

    Launch("Level1");
    EXPECT_TRUE(Player().marketingManager->IsVIPActive && Player().ResourceSave.activeGoldenSuit);
    EXPECT_EQ(Player().ResourceSave.GetADTicket(), tickets + 3);
    EXPECT_EQ(Director().GetCash(), cash);
    Player().adBoostManager->AddMoreTime();
    // The boost multiplies the package's rate: 1.5 * 2 = 3, where adding would give 2.5.
    EXPECT_FLOAT_EQ(Director().GetTotalIncomeRate(), 3);
}

TEST_F(DirectorTest, AStoredGuestOrSingerThatTheDataLacksSpawnsNobody) {
    Enter();
    Player().GetNegotiationManager().actives.push_back({.id = 1, .negotiationID = 999, .time = 600});
    Player().adBoostManager->singerID = 999;
    // Counted after the bad ids are in place, so a node spawned by any of the three calls shows up
    // as a difference.
    const std::size_t nodes = Scenes::Root()->Subtree().size();
    Director().FillFamousKOL();
    Director().SpawnNewFamousKOLInRes();
    Director().SpawnFamousSinger(true);
    EXPECT_EQ(Scenes::Root()->Subtree().size(), nodes);
}

TEST_F(DirectorTest, TheRatingPromptComesAtMostEveryFourHours) {
    Enter();
    const auto isPrompted = [&] {
        // Popups are closed first, so a panel found afterwards can only come from this check.
        UIManager::instance->CloseAllPopup();
        Director().CheckShowRatePopup();
        return !Panels().empty();
    };
    EXPECT_TRUE(isPrompted());
    EXPECT_FALSE(isPrompted());
    driver->SetClock(DateTime::Now() + TimeSpan::FromHours(4.1));
    EXPECT_TRUE(isPrompted());
    Director().SaveRateGame();
    driver->SetClock(DateTime::Now() + TimeSpan::FromHours(4.1));
    EXPECT_FALSE(isPrompted());
}

TEST_F(DirectorTest, TheGroundFollowsADragWhichIsNeverATap) {
    Enter();
    const Vec3 spot = Room(Table1).node->WorldPosition();
    const Vec2 start = OnScreen(spot), end = start + Vec2(60, -90);
    hand.Drag(start, end);
    EXPECT_LT(glm::distance(OnScreen(spot), end), 3);
    EXPECT_THAT(Panels(), testing::IsEmpty());

    // The drag moved the picture, so the spot is projected again.
    hand.Tap(OnScreen(spot));
    EXPECT_THAT(Panels(), testing::ElementsAre(UIPanelType::PanelManagerBuild));
    UIManager::instance->CloseAllPopup();

    // Eight drags of 400 pixels ask for more ground than there is, so the rig must stop exactly in
    // the corner.
    for (int i = 0; i < 8; ++i) hand.Drag({270, 300}, {270, 700});
    const CameraMove& rig = *CameraMove::instance;
    EXPECT_EQ(Flat(rig.node->WorldPosition()), Vec3(rig.BorderX_Left, 0, rig.BorderZ_Bottom));
}

TEST_F(DirectorTest, AGlideCallsBackOnceAndATappedRoomZoomsIn) {
    Enter();
    int arrivals = 0;
    CameraMove::instance->FocusRoom(*Room(Kitchen).node, [&] { ++arrivals; });
    // Waits well past the arrival, so that a callback repeated on later frames would be counted
    // too.
    Wait(3);
    EXPECT_EQ(arrivals, 1);

    hand.Tap(OnScreen(Room(Kitchen).node->WorldPosition()));
    EXPECT_EQ(Director().selectedRoom.Get(), &Room(Kitchen));
    EXPECT_THAT(Panels(), testing::ElementsAre(UIPanelType::PanelRoomInfo));
    Wait(1);
    EXPECT_LE(Camera::Main()->orthographicSize, 20);
}

}  // namespace
}  // namespace velliora
