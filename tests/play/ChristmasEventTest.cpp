/*
 * Plays the Christmas event through its panels: each test enters the game, moves the event's start
 * date or adds guests directly, lets frames run, then reads texts and buttons by name. The start
 * date held by the live event is what the tests steer by, so they set it after entering and wait
 * before looking at the panel. Missions, packs and the pass are checked through what they pay in
 * gems and guests, and the clock test also reads the stored record.
 */
#include "engine/storage/Settings.h"
#include "event/ChristmasEventManager.h"
#include "event/panels/UIEventResultPanel.h"
#include "event/panels/UIPanelEvent.h"
#include "support/PanelTest.h"

namespace velliora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr double kThreeHours = 3.0 / 24;  ///< In days.

class ChristmasPanelsTest : public PanelTest {
protected:
    // Moves the event's start instead of the clock: 0 starts it now, 1 puts it a day in, and 5
    // puts it right at its end.
    static void Schedule(double daysAgo) {
        ChristmasEvent().strStartDate = (DateTime::Now() - TimeSpan::FromDays(daysAgo)).ToString();
    }
    // Read back from the event, so moments built on it stay tied to the scheduled start however
    // far the clock has moved since.
    static DateTime Start() { return *DateTime::Parse(ChristmasEvent().strStartDate); }
    /// Quits, and comes back when the device's clock reads `moment`.
    void ReturnAt(DateTime moment) { Return((moment - DateTime::Now()).TotalSeconds()); }
    // Leaves the panel open one day into the event. The wait comes before the tap because the new
    // start date needs frames to take effect.
    void OpenRunning() {
        Enter();
        Schedule(1);
        Wait(2);
        Tap("btnEventChristmas");
    }
};

TEST_F(ChristmasPanelsTest, ItIsAnnouncedOpensAndCloses) {
    EnterFurnished(1, 1);
    Wait(2);
    EXPECT_EQ(TextOf("txtTitleEvent"), "Christmas Event Starts In");
    Tap("btnEventChristmas");
    EXPECT_FALSE(IsEnabled("PanelEvent/btnTravel"));
    EXPECT_FALSE(IsShown("uiCustomerPack"));

    Schedule(0);
    ChristmasEvent().IncreaseCustomerServe(7);
    Wait(0.1);
    EXPECT_EQ(TextOf("txtTitleTime"), "Christmas Event Available");
    EXPECT_EQ(TextOf("txtTotalCustomer"), "7");
    EXPECT_TRUE(IsEnabled("PanelEvent/btnTravel"));

    // The event runs five days, so a start five days ago is already over, and the seven guests
    // counted above go back to zero.
    Schedule(5);
    Wait(2);
    EXPECT_EQ(TextOf("txtTimeEnd"), "Event Closed");
    EXPECT_EQ(TextOf("txtTotalCustomer"), "0");
    EXPECT_FALSE(IsShown("PanelEvent/btnTravel") || IsShown("uiCustomerPack") || IsShown("btnEventChristmas"));
}

TEST_F(ChristmasPanelsTest, AMissionPaysOnceEvenIfTheGameIsKilled) {
    OpenRunning();
    ChristmasEvent().IncreaseCustomerServe(10);
    Wait(0.1);
    // Ten guests complete the first mission and are half of the second, so just one of the two can
    // be claimed.
    EXPECT_EQ(TextOf("mission2/txtProcess"), "10/20");
    EXPECT_FALSE(IsEnabled("mission2/btnClaim"));

    const int gems = Player().GetGem();
    Tap("mission1/btnClaim");
    EXPECT_THAT(Events(), testing::Contains(R"(Mission_Christmas{"missionTarget":"MissionTarget_10"})"));
    // Nothing here saves between the claim and this launch, so the gems and the claimed mark must
    // both have been stored by the claim itself.
    Launch("Level1");
    EXPECT_EQ(Player().GetGem(), gems + 5);
    Wait(2);
    Tap("btnEventChristmas");
    EXPECT_TRUE(IsShown("mission1/objClaimed"));
    EXPECT_FALSE(IsShown("mission1/btnClaim"));
}

// The event counts by the latest moment seen, as every timer does: a device's clock set back neither lengthens it, nor
// opens it again once it has ended, with fresh missions that pay once more.
TEST_F(ChristmasPanelsTest, AClockSetBackNeitherLengthensTheEventNorOpensItAgain) {
    Enter();
    Schedule(kThreeHours);
    Wait(2);
    Tap("btnEventChristmas");
    // Five days less three hours is 4d 21h, and the two seconds waited bring it just under, to 20h
    // 59m.
    EXPECT_EQ(TextOf("txtTimeRemainFinish"), "4d 20h 59m");
    // This is still half an hour after the start, so a countdown that followed the device would
    // read about 4d 23h 29m.
    ReturnAt(DateTime::Now() - TimeSpan::FromHours(2.5));
    Tap("btnEventChristmas");
    EXPECT_EQ(TextOf("txtTimeRemainFinish"), "4d 20h 59m");

    ChristmasEvent().IncreaseCustomerServe(10);
    const int gems = Player().GetGem();
    Tap("mission1/btnClaim");
    EXPECT_EQ(Player().GetGem(), gems + 5);
    ReturnAt(Start() + TimeSpan::FromDays(6) + TimeSpan::FromSeconds(1));
    EXPECT_FALSE(IsShown("btnEventChristmas"));

    // Both moments lie inside the five days, so the device's clock alone would call the event
    // running; the latest moment seen is past day six.
    for (const double daysOn : {2.0, 4.9}) {
        SCOPED_TRACE(daysOn);
        ReturnAt(Start() + TimeSpan::FromDays(daysOn));
        EXPECT_FALSE(IsShown("btnEventChristmas")) << "the event that ended is open again";
        Player().SaveData();
        EXPECT_THAT(Settings::GetString("SpecialEventManagerSave"),
                    AllOf(HasSubstr(R"("IsActive":false,"missionStars":[],"missionCustomers":[])"),
                          HasSubstr(R"("totalCustomer":0)")));
    }
}

TEST_F(ChristmasPanelsTest, TheLodgeCountsItsGuestsAndTheLastMissionBringsSanta) {
    OpenRunning();
    Tap("PanelEvent/btnTravel");
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Event_NE"; }, 10));
    Furnish(*driver, kChristmasWorld, 1);
    ASSERT_TRUE(WaitUntil([] { return ChristmasEvent().totalCustomer > 0; }, 180));

    // Enough guests to make the last mission claimable without playing for them.
    ChristmasEvent().IncreaseCustomerServe(3000);
    Tap("btnEventChristmas");
    EXPECT_FALSE(IsEnabled("PanelEvent/btnTravel"));
    EXPECT_FALSE(IsShown("Santa"));
    Hand hand([this] { driver->Frame(); });
    ASSERT_TRUE(hand.TryTap(Hand::FindShown("mission20/btnClaim").at(0)));
    Wait(1);
    EXPECT_TRUE(IsShown("Santa"));
}

TEST_F(ChristmasPanelsTest, TheFreePackIsUsedUpOnlyWhenItPays) {
    OpenRunning();
    Run("tap packADS/btnBuy");
    Wait(1);
    // The ad is closed after about a second, which must leave all five uses in place.
    Tap("btnCloseAd");
    EXPECT_EQ(TextOf("txtFreeADS"), "5/5");
    Wait(10);
    Tap("packADS/btnBuy");
    EXPECT_EQ(TextOf("txtFreeADS"), "4/5");

    Player().ResourceSave.adTicket = 5;
    // One use is already spent, so four taps pay and the fifth is refused: five uses of 10 guests
    // make 50, and four of the five tickets are gone.
    for (int i = 0; i < 5; ++i) Tap("packADS/btnBuy");
    EXPECT_EQ(ChristmasEvent().totalCustomer, 50);
    EXPECT_EQ(Player().ResourceSave.adTicket, 1);
    EXPECT_TRUE(IsShown("BlockADS"));
}

TEST_F(ChristmasPanelsTest, ThePacksAndThePassAreGrantedOnce) {
    OpenRunning();
    const int gems = Player().GetGem();
    for (const char* button : {"packCus_180/btnBuy", "packCus_500/btnBuy", "btnBuyPasskey"}) {
        Tap(button);
        Tap("btnConfirmPurchase");
        Wait(1);
    }
    // 180 + 500, so each pack delivered exactly once and the pass added no guests.
    EXPECT_EQ(TextOf("txtTotalCustomer"), "680");
    EXPECT_EQ(Player().GetGem(), gems + 1500);
    EXPECT_FALSE(IsShown("btnBuyPasskey"));

    bool hasArrived = false;
    // The callback writes to a local, so the wait below must run the scroll to its end before the
    // test returns.
    UIPanelEvent::instance->GetUIEventResultPanel()->MoveScrollToNotice([&] { hasArrived = true; });
    Wait(1);
    EXPECT_TRUE(hasArrived && Hand::FindReachable("noticePref"));
    EXPECT_EQ(TextOf("txtCountKey"), "<color=yellow>1/1</color>");
}

TEST_F(ChristmasPanelsTest, TheSummaryShowsWhatWasEarned) {
    Enter();
    ChristmasEvent().IncreaseCustomerServe(42);
    ChristmasEvent().AddCashEarned(12000);
    // Closing comes last, because the summary has to show the guests and cash gathered up to that
    // point; 12000 reads as 12.00K.
    ChristmasEvent().CloseEvent();
    Wait(0.5);
    EXPECT_EQ(TextOf("customers/txtAmount"), "42");
    EXPECT_EQ(TextOf("quests/txtAmount"), "0Quests");
    EXPECT_EQ(TextOf("earnings/txtAmount"), "12.00K");
    Tap("btnConfirm");
    EXPECT_FALSE(IsShown("PanelViewProcessEvent"));
}

}  // namespace
}  // namespace velliora
