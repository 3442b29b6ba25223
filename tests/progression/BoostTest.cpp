/*
 * Checks the timed boosts of AdBoostManager and MarketingManager: how purchases add up, how time
 * runs them down in play and away, and how they change customer arrivals. Both managers belong to
 * the player's profile and are fetched anew by Boosts and Marketing at each use, so the tests can
 * go on using them after a Restart. The argument of Restart is the number of seconds the clock
 * moves while the game is away.
 */
#include "engine/time/Time.h"
#include "event/ChristmasEventManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

class BoostTest : public ProfileTest {
protected:
    static AdBoostManager& Boosts() { return *Player().adBoostManager; }
    static MarketingManager& Marketing() { return *Player().marketingManager; }
};

// Each purchase adds 600 seconds. The tutorial has already given 120 to finance and to the
// campaign, so after 12 purchases they would hold 120 + 7200 = 7320 and are cut to the cap of
// 7200. The speed boost has no cap and reaches 13 * 600 = 7800.
TEST_F(BoostTest, PurchasesAddUpToTheCapExceptForSpeed) {
    Boosts().AddMoreTimeTutorial();
    Marketing().AddMoreTimeByTutorial();
    EXPECT_EQ(Boosts().FinanceRemainTimeToString(), "02m 00s");
    EXPECT_EQ(Marketing().RemainTimeToString2(), "2m 00s");
    for (int i = 0; i < 13; ++i) {
        // An advert is still offered at 6120 seconds (i = 10) but not at 6720 (i = 11), where a
        // full 600 more would pass the cap.
        EXPECT_EQ(Marketing().CheckAbleWatchVideo(), i < 11);
        EXPECT_EQ(Boosts().IsFullBoostFinance(), i == 12);
        Boosts().AddMoreTime();
        Boosts().AddMoreTime_Reputation();
        Boosts().OnAcceptX2Speed();
        Marketing().AddAdsCampaignTime();
    }
    EXPECT_EQ(Boosts().FinanceRemainTimeToString(), "2h 00m");
    EXPECT_EQ(Saved("AdBoostManager"),
              R"({"IsPassTutorial":true,"remainBoostSeconds":7200,"singerID":0,"remainBoostX2SpeedSeconds":7800,)"
              R"("timeOnlineLast":"2030-01-07T12:00:00","remainBoostSeconds_Reputation":7200})");
    EXPECT_EQ(
        Saved("MarketingManager"),
        R"({"IsPassTutorial":true,"IsVIPActive":false,"remainBoostSeconds":7200,"timeOnlineLast":"2030-01-07T12:00:00"})");
}

TEST_F(BoostTest, BoostsRunInRealTimeAtAnySpeedAndWhileAway) {
    Boosts().OnAcceptX2Speed();
    Boosts().AddMoreTime();
    Marketing().AddAdsCampaignTime();
    Pass(5);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.4f);
    // 600 - 5 - 593 leaves 2 seconds. Had the boosts followed the game speed of 1.4, the first 5
    // seconds would have cost 7 and nothing would be left.
    Restart(593);
    EXPECT_NEAR(Boosts().remainBoostSeconds, 2, 0.1);
    EXPECT_NEAR(Marketing().remainBoostSeconds, 2, 0.1);
    Pass(2.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Boosts().IsBoostFinanceActive());
    EXPECT_FLOAT_EQ(Marketing().GetCustormerSpawnTime(), 4);
}

TEST_F(BoostTest, AClockSetBackGivesNothing) {
    Boosts().AddMoreTime_Reputation();
    Marketing().ActivateVIP();
    // The clock is an hour earlier on return. The 600 seconds must be neither lengthened nor
    // shortened by the negative time away.
    Restart(-3600);
    EXPECT_FALSE(Boosts().IsBoostFinanceActive());
    EXPECT_FALSE(Boosts().IsBoostSpeedActive());
    EXPECT_EQ(Boosts().remainBoostSeconds_Reputation, 600);
    EXPECT_FALSE(Marketing().IsBoostingAdsActive());
    EXPECT_TRUE(Marketing().IsVIPActive);
}

TEST_F(BoostTest, ADamagedRecordKeepsItsTimeAndFindsASinger) {
    // With an unreadable date no time away can be worked out, so the 65 seconds stay whole.
    ReloadWith("AdBoostManager", R"({"remainBoostX2SpeedSeconds":65,"singerID":42,"timeOnlineLast":"?"})");
    EXPECT_EQ(Boosts().X2SpeedRemainTimeToString(), "1m 05s");
    EXPECT_TRUE(Boosts().GetSingerActive());
}

TEST_F(BoostTest, MarketingSetsTheArrivals) {
    const struct {
        bool campaign, vip;
        int world;
        float interval;
        int vipPercent;
    } cases[] = {{false, false, 1, 4, 5},   {true, false, 1, 2, 25},     {false, true, 1, 2.4f, 25},
                 {true, true, 1, 0.4f, 50}, {false, false, -1, 2.8f, 5}, {true, true, -1, 0.4f, 50}};
    Player().christmasEventManager->SetEventPassKey(true);
    for (const auto& row : cases) {
        Player().selectedWorld = row.world;
        Marketing().remainBoostSeconds = row.campaign ? 60 : 0;
        Marketing().IsVIPActive = row.vip;
        EXPECT_NEAR(Marketing().GetCustormerSpawnTime(), row.interval, 1e-5);
        EXPECT_EQ(Marketing().GetSpawnVIPRate(), row.vipPercent);
    }
}

}  // namespace
}  // namespace velliora
