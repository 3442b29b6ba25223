// The rules of progression that ask the restaurant, the ads or the remote values.
#include "event/ChristmasEventManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/research/ResearchManager.h"
#include "support/WorldTest.h"

namespace velliora {
namespace {

using InAWorld = WorldTest;

// The restaurant is furnished first because the offers are scaled to what it earns.
TEST_F(InAWorld, AContractIsWorthAboutTwentyFiveMinutesOfTrade) {
    EnterFurnished();
    const double profit = Director().GetCashProfit(25);
    // Keeps the profit large enough that the 1 added for rounding below does not matter beside the
    // 10 percent.
    ASSERT_GT(profit, 1000);
    // Offers are drawn at random, so twenty are tried. An offer's cost is 80 percent of its
    // earnings: one that earns 2000 costs about 1600.
    for (int draw = 0; draw < 20; ++draw) {
        const NegotiationID& offer = *Player().GetNegotiationManager().GetRandom();
        EXPECT_NEAR(offer.earn, profit, profit * 0.1 + 1);
        EXPECT_NEAR(offer.cost, offer.earn * 0.8, 1);
    }
}

TEST_F(InAWorld, ABarOpensItsOwnFirstDrinksToResearch) {
    Enter();
    // Refers to the live manager, so the same reference shows the change once the bar is built.
    const ResearchManager& research = *Player().researchManager;
    EXPECT_FALSE(research.IsUnlockResearch(ResearchName::Mojito));
    Director().BuildRoom(RoomID::Bar, 0);
    EXPECT_TRUE(research.IsUnlockResearch(ResearchName::Mojito));
    // The bar alone is not enough for WhiskeySour, which comes with a later world, nor does it
    // open Tea.
    EXPECT_FALSE(research.IsUnlockResearch(ResearchName::WhiskeySour));
    EXPECT_FALSE(research.IsUnlockResearch(ResearchName::Tea));
}

TEST_F(InAWorld, AnAdShortensAResearchOnlyWhenWatchedAndRemoveAdsNeedsNone) {
    Enter();
    ResearchManager& research = *Player().researchManager;
    constexpr ResearchName kRecipe = ResearchName::RoastBeef;
    research.Research(*ProfileManager::Config().researchDataConfig->GetResearch(kRecipe));
    // Rounds to whole minutes so that the few seconds spent on adverts do not disturb the
    // comparison.
    const auto minutesLeft = [&] { return std::lround(research.GetTimeCoolDown(kRecipe) / 60); };

    research.SkipByWatchVideo(kRecipe);
    Wait(1);
    // Closed after a second, the advert gives nothing and the full 120 minutes remain. Watched to
    // its end, it takes off 15.
    Run("tap btnCloseAd");
    Wait(1);
    EXPECT_EQ(minutesLeft(), 120);
    research.SkipByWatchVideo(kRecipe);
    Wait(6);
    EXPECT_EQ(minutesLeft(), 105);
    // With adverts removed the 15 minutes come off within the call itself, so there is no wait
    // before the check.
    Player().ResourceSave.SetRemoveAds(true);
    research.SkipByWatchVideo(kRecipe);
    EXPECT_EQ(minutesLeft(), 90);
}

TEST_F(InAWorld, TheSecondTableSchedulesTheEventAfterTheRemoteWait) {
    // Has to be written before Enter, so that the value is there when the game starts.
    WriteFile("remote_config.json", R"({"christmas_wait_time": "45"})");
    Enter();
    const ChristmasEventManager& event = *Player().christmasEventManager;
    Director().BuildRoom(RoomID::Table1, 0);
    EXPECT_FALSE(event.IsInCommingEvent());
    Director().BuildRoom(RoomID::Table2, 0);
    // A second may tick between building and reading, so both texts are accepted. The remote value
    // counts in minutes.
    EXPECT_THAT(event.RemainIncomingTimeToString(), testing::AnyOf("0h 45m 00s ", "0h 44m 59s "));
}

}  // namespace
}  // namespace velliora
