/*
 * Plays through the boost, campaign, free offer and daily reward panels by tapping buttons, then
 * compares the panels with the managers and the player's balance behind them. The boost fixture
 * starts each test with exactly one ad ticket, so a test knows when a ticket can pay and when an
 * ad must. Tests that expect a free boost clear IsPassTutorial before they open the panel.
 * Remaining times are compared with a tolerance because they run down during the taps.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "support/PanelTest.h"

namespace velliora {
namespace {

class BoostPanelTest : public PanelTest {
protected:
    void SetUp() override {
        Enter();
        // Using up whatever tickets the profile holds before adding one makes the count exactly 1.
        Player().ResourceSave.ConsumeADTicket(Tickets());
        Player().ResourceSave.AddADTicket(1);
    }
    static AdBoostManager& Boosts() { return Player().GetAdBoostManager(); }
    static MarketingManager& Marketing() { return Player().GetMarketingManager(); }
};

TEST_F(BoostPanelTest, IncomeIsFreeOnceThenTakesTheTicketThenAdsUntilItIsFull) {
    Boosts().IsPassTutorial = false;
    const float plainRate = Director().GetTotalIncomeRate();
    Tap("btnAdBoost");
    EXPECT_FALSE(IsShown("btnAdsBoostTicket"));
    Tap("btnAdsBoostFree");
    EXPECT_FLOAT_EQ(Director().GetTotalIncomeRate(), 2 * plainRate);
    // While a ticket is left, its button stands in for the ad button.
    EXPECT_FALSE(IsShown("btnAdsBoost"));

    Tap("btnAdsBoostTicket");
    Tap("btnAdsBoost");
    Tap("btnAdsBoost_Reputation");
    EXPECT_EQ(Tickets(), 0);
    // The free boost gives 120 seconds, the ticket 600 and the ad 600, so about 1320 remain.
    // Reputation has its own timer and got only one ad.
    EXPECT_NEAR(Boosts().remainBoostSeconds, 120 + 600 + 600, 20);
    EXPECT_NEAR(Boosts().remainBoostSeconds_Reputation, 600, 10);

    Boosts().remainBoostSeconds = 7150;
    // The panel needs a moment to react to a time that was set directly.
    Wait(0.1);
    EXPECT_FALSE(IsShown("btnAdsBoost"));
    EXPECT_TRUE(IsShown("objBoostActive"));
}

TEST_F(BoostPanelTest, ADoubleTapOnAFreeBoostStartsNoAd) {
    // Without a ticket, the ad button is what replaces the free one, and that is the button a
    // second tap could hit.
    Player().ResourceSave.ConsumeADTicket(Tickets());
    struct Case {
        const char *panel, *free, *inItsPlace;
        float* seconds;
    };
    // The cases hold pointers, so each check reads the timer as it stands after the taps.
    const Case cases[] = {
        {"btnAdBoost", "btnAdsBoostFree", "btnAdsBoost", &Boosts().remainBoostSeconds},
        {"btnMarketingCampaign", "btnFreeAdsCampaign", "btnWatchAdsCampaign", &Marketing().remainBoostSeconds},
    };
    Boosts().IsPassTutorial = false;
    Marketing().IsPassTutorial = false;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.panel);
        Tap(each.panel);
        // The position has to be taken before the tap, since the free button is gone afterwards.
        const Vec2 free = Hand::Reach(*Hand::FindReachable(each.free)).value();
        Run("tap " + std::string(each.free));
        ASSERT_TRUE(IsShown(each.inItsPlace));
        // The second tap of the double tap lands where the free button was.
        const std::optional<Vec2> next = Hand::Reach(*Hand::FindReachable(each.inItsPlace));
        // If the new button were elsewhere, the second tap would not reproduce a double tap and
        // the check below would prove nothing.
        ASSERT_LT(glm::distance(free, next.value()), 30) << "the new button is not in the free one's place";
        Run("tap " + std::string(each.inItsPlace));
        Wait(kAdSeconds);
        // An ad would have added 600 seconds, giving about 720, so a value near 120 shows that the
        // second tap was ignored.
        EXPECT_NEAR(*each.seconds, 120, 10);
        Ui().CloseAllPopup();
        Wait(kSettleSeconds);
    }
}

TEST_F(BoostPanelTest, ASingerIsOfferedAfterAWhileAndSpeedsTheGameUp) {
    const Animator& offer = *Ui().node->Find("btnX2SpeedAds")->Get<Animator>();
    // The offer must still be hidden after 85 seconds and ready to tap after 92.
    Wait(85);
    EXPECT_FALSE(offer.GetBool("IsShow"));
    Wait(7);
    Tap("btnX2SpeedAds");
    Tap("btnAcceptTicket");
    EXPECT_FLOAT_EQ(Time::Scale(), 1.4f);
    EXPECT_FALSE(offer.GetBool("IsShow"));
    EXPECT_FALSE(IsShown("PanelAdBoostSpeed"));
}

TEST_F(BoostPanelTest, ACampaignBringsGuestsSoonerAndSellsNoAdThatWouldNotFit) {
    Marketing().IsPassTutorial = false;
    const float plainGap = Marketing().GetCustormerSpawnTime();
    Tap("btnMarketingCampaign");
    EXPECT_EQ(TextOf("adsCampaignTime"), "0h 0p 0s");
    Tap("btnFreeAdsCampaign");
    EXPECT_LT(Marketing().GetCustormerSpawnTime(), plainGap);
    Tap("btnWatchAdsCampaign");

    // The ticket button is looked for only after the panel has been closed and opened again.
    Tap("PanelMarketingCampaign/btnClose");
    Tap("btnMarketingCampaign");
    Tap("btnWatch_Ticket");
    EXPECT_FALSE(IsShown("btnWatch_Ticket"));
    EXPECT_NEAR(Marketing().remainBoostSeconds, 120 + 600 + 600, 20);

    Marketing().remainBoostSeconds = 6700;
    Wait(0.1);
    // Unlike the income panel, which hides its ad button near the limit, this one keeps the button
    // and disables it.
    EXPECT_FALSE(IsEnabled("btnWatchAdsCampaign"));
}

TEST_F(BoostPanelTest, FreeOffersPayWhatTheyShow) {
    const int gems = Player().GetGem();
    Ui().ShowPanelFreeGemAds();
    Wait(kSettleSeconds);
    // The label begins with a sign, which is cut off before the number is parsed.
    const int gemsOffered = ParseInt(TextOf("txtValue").substr(1)).value();
    Tap("btnAds");
    EXPECT_EQ(Player().GetGem(), gems + gemsOffered);
    EXPECT_THAT(Events(), testing::Contains(FormatText(R"(GemEvent{"action":"Earn_Ads_{0}"})", gemsOffered)));

    const int rate = Director().freeCashRate;
    Ui().ShowPanelFreeCashAds();
    Wait(kSettleSeconds);
    Tap("PanelFreeCashAds/btnClose");
    // Declining the offer raises the rate by one, and accepting it later brings the rate back to
    // where it started.
    EXPECT_EQ(Director().freeCashRate, rate + 1);

    Ui().ShowPanelFreeCashAds();
    Wait(kSettleSeconds);
    // Worked out before the tap, because the offer closes once it is taken and its label can no
    // longer be read.
    const double cash = Player().GetCash() + ParseNumber(TextOf("txtValue").substr(1)).value();
    Run("tap btnTicket");
    EXPECT_EQ(Player().GetCash(), cash);
    EXPECT_EQ(Director().freeCashRate, rate);
    EXPECT_THAT(Ui().ShownPanels(), testing::IsEmpty());
}

using DailyPanelTest = PanelTest;

TEST_F(DailyPanelTest, SevenDaysPayTheirRewardsAndTheCycleStartsAgain) {
    Enter();
    const int gems = Player().GetGem();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        Tap("btnDailyReward");
        Tap("buttonCollectReward");
        EXPECT_EQ(CountShown("checker"), day);
        EXPECT_FALSE(IsEnabled("buttonCollectReward"));
        // Only days 4 and 7 open the reward panel; on the others the checker is the visible sign.
        EXPECT_EQ(IsShown("PanelReward"), day == 4 || day == 7);
        Ui().CloseAllPopup();
        // Moves on by one day. The last pass reaches day eight, which is why the panel then shows
        // no checkers.
        driver->SetClock(DateTime::Now() + TimeSpan::FromSeconds(86400));
    }
    EXPECT_EQ(Player().GetGem(), gems + 20 + 40 + 80);
    EXPECT_EQ(Player().GetTimeTravelTicket_1H(), 3);
    Tap("btnDailyReward");
    EXPECT_EQ(CountShown("checker"), 0);
}

}  // namespace
}  // namespace velliora
