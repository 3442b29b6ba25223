/*
 * Launches the game and checks what runs around play: the boot bar, remote values, event reports,
 * reminders, the service bus and review prompts. A test writes remote_config.json before the
 * launch that reads it, lets time pass with Wait(), then reads what the services wrote to their
 * files. LaunchQuietly() empties both event logs after the launch, so that the exact lists hold
 * just what the test caused. Failures are set on the Platform() objects before the call they
 * should affect.
 */
#include <thread>

#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "platform/local/AdScreen.h"
#include "platform/local/LocalServices.h"
#include "progression/research/ResearchName.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/ImpressionData.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "services/analytics/TovelAppsflyerManager.h"
#include "services/bus/EventManager.h"
#include "services/remote/TovelFirebaseManager.h"
#include "services/review/AppReviewManager.h"
#include "support/GameTest.h"
#include "world/rooms/RoomID.h"

namespace velliora {
namespace {

using namespace testing;

class Services : public GameTest {
protected:
    static ConfigValue Remote(const std::string& key) { return TovelFirebaseManager::Instance->GetConfigValue(key); }
    static TovelAnalyticsManager& Analytics() { return *TovelAnalyticsManager::instance; }
    static std::string Percent() { return Scenes::Root()->Find("loadedPercent")->Get<Text>()->GetText(); }

    /// Launches with nothing in the event logs.
    void LaunchQuietly() {
        Launch(kNoWorld);
        WriteFile("analytics.jsonl", "");
        WriteFile("attribution.jsonl", "");
    }
    std::vector<std::string> Attributed() const { return Events("attribution.jsonl"); }
};

TEST_F(Services, TheBootBarTakesThreeSecondsAndOpensTheSelectedWorld) {
    Start();
    Wait(1.55);
    // 1.55 of 3 seconds is 51.7%, so the bar reads 51, or 50 if a frame or so went by before it
    // started.
    EXPECT_THAT(Percent(), AnyOf("50%", "51%"));
    Wait(1.35);
    EXPECT_EQ(Scenes::ActiveName(), "Boot");
    Wait(0.25);
    EXPECT_EQ(Scenes::ActiveName(), "Level1");

    Player().AddGem(7);
    Scenes::Load("LoadScene");
    Wait(2.9);
    EXPECT_EQ(Scenes::ActiveName(), "LoadScene");
    Wait(0.25);
    EXPECT_EQ(Scenes::ActiveName(), "Level1");
    // No save is called for here: the game has to keep the gems by itself.
    Relaunch();
    EXPECT_EQ(Player().GetGem(), 7);
}

TEST_F(Services, TheFirstTenLaunchesAreReportedAndTenRemindersStayScheduled) {
    Launch(kNoWorld);
    // The next two launches count as 10 and 11, on either side of the last one reported.
    Settings::SetInt("SessionStart", 9);
    for (int launch = 0; launch < 2; ++launch) {
        Quit();
        options.now = *options.now + TimeSpan::FromDays(1);
        Start();
        Wait(0.25);
    }
    EXPECT_EQ(Settings::GetInt("SessionStart"), 11);
    EXPECT_THAT(Attributed(), AllOf(Contains("session_start_10"), Not(Contains("session_start_11"))));
    EXPECT_THAT(Events(), Contains("session_start_10"));

    const Data reminders = Data::Parse(ReadFile("notifications.json"), "reminders");
    EXPECT_EQ(reminders["channels"].Size(), 10);
    // Three launches still leave ten: each replaces the reminders of the one before. The last
    // launch is on the 9th, and day 10 from it is the 19th.
    ASSERT_EQ(reminders["scheduled"].Size(), 10);
    EXPECT_EQ(reminders["scheduled"][9]["channel"].AsString(), "day-10");
    EXPECT_THAT(reminders["scheduled"][9]["fireTime"].AsString(), StartsWith("2030-01-19T12:00"));
}

TEST_F(Services, TheFirstAppOpenAdComesAtEightyPercentOfTheBar) {
    WriteFile("remote_config.json", R"({"remote_aoa_active": true, "remote_aoa_show_first_time_active": "true"})");
    Start();
    // 80% of the 3 seconds is 2.4, between this wait and the next, which ends at 2.6.
    Wait(2.3);
    EXPECT_FALSE(Scenes::Find<platform::AdScreen>());
    Wait(0.3);
    EXPECT_TRUE(Scenes::Find<platform::AdScreen>());
}

TEST_F(Services, JunkRemoteValuesReadAsTheirDefaults) {
    for (const std::string junk : {R"("soon")", R"("NaN")", "1e300", "-5", "[1]", "null", R"("")"}) {
        SCOPED_TRACE(junk);
        // {0} puts the same junk under four keys, and doubled braces print as single ones. The
        // last two keys hold good values, which the junk beside them must not spoil.
        WriteFile("remote_config.json", fmt::format(R"({{"remote_interstital_rate_time": {0}, "active_banner_ads": {0},
            "remote_inter_reward_interspersed": {0}, "remote_inter_reward_interspersed_time": {0},
            "room_price_w1": "1,2", "remote_aoa_time_between_step": "7.5"}})",
                                                    junk));
        Launch(kNoWorld);
        EXPECT_EQ(Remote("remote_interstital_rate_time").DoubleValue(), 300);
        EXPECT_TRUE(Remote("remote_inter_reward_interspersed").BooleanValue());
        EXPECT_FALSE(AdsManager::Instance->IsActiveBannerAds || AdsManager::Instance->IsReadyToShowRewardInterrupt());
        EXPECT_EQ(Remote("remote_aoa_time_between_step").DoubleValue(), 7.5);
        EXPECT_EQ(Remote("room_price_w1").StringValue(), "1,2");
        EXPECT_EQ(Remote("christmas_wait_time").StringValue(), "");
    }
}

TEST_F(Services, ARewardedAdReportsEachStep) {
    LaunchQuietly();
    AdsManager::Instance->ShowRewardVideo(WatchVideoRewardType::SkipResearch);
    Wait(5.5);
    const std::string impression = R"({"ad_platform":"AppLovin","ad_source":"Local","ad_unit_name":"local-rewarded",)"
                                   R"("ad_format":"REWARDED","value":0.012,"currency":"USD"})";
    // The list is complete and in order: the impression is reported before completion, and the
    // last entry is the load of the next ad.
    EXPECT_THAT(Events(), ElementsAre("ads_reward_click", "ads_reward_show", "ad_impression" + impression,
                                      "ad_impression_tovel" + impression,
                                      R"(ads_reward_complete{"placement":"SkipResearch"})", "ads_reward_loadsuccess"));
    EXPECT_THAT(Attributed(), ElementsAre("af_rewarded_ad_eligible", "af_rewarded_ad_completed",
                                          StartsWith("ad_revenue"), "af_rewarded_api_called"));
    EXPECT_EQ(Settings::GetInt("ad_rewarded_count"), 1);
}

TEST_F(Services, EveryFifthImpressionIsReportedAndAloneAddsToTheTotal) {
    LaunchQuietly();
    for (int count = 1; count <= 10; ++count) {
        // Only the exact text REWARDED counts here; if Rewarded counted too, the fifth would fall
        // in round 3.
        for (const char* format : {"REWARDED", "Rewarded", "BANNER"}) {
            Analytics().TrackLocalAdImpression(format, {.ad_revenue = count + 0.25});
        }
        if (count <= 5) Analytics().TrackLocalAdImpression("INTER", {.ad_revenue = 0.5});
    }
    // Only the fifth and tenth rewarded ads add to the total: 5.25, then 5.25 + 10.25 = 15.5.
    EXPECT_THAT(Events(), ElementsAre(R"(ad_rewarded_show_count_5{"revenue_inters":5.25})",
                                      R"(ad_inters_show_count_5{"revenue_reward":0.5})",
                                      R"(ad_rewarded_show_count_10{"revenue_inters":15.5})"));
    EXPECT_THAT(Attributed(),
                ElementsAre("af_rewarded_show_count_5", "af_inters_show_count_5", "af_rewarded_show_count_10"));
}

TEST_F(Services, GameEventsCarryTheirParametersAndNeverFailTheGame) {
    LaunchQuietly();
    Analytics().TrackUnlockRoom(RoomID::Restroom, 1);
    // The same room in the Christmas world has its own event name, and leaves no attribution
    // entry.
    Analytics().TrackUnlockRoom(RoomID::Restroom, kChristmasWorld);
    Analytics().TrackEventGem(GemAction::Spend_OpenBox, 50);
    Analytics().TrackEventResearch(ResearchAction::Research, ResearchName::HotDogs);
    Analytics().TrackEventStarUp(3);
    TovelAppsflyerManager::instance->TrackAppflyerPurchase("gem1", 1, "USD");
    // From here analytics fails, so the two calls below must return normally and add nothing to
    // the log.
    Platform().GetAnalytics().failing = true;
    Analytics().TrackMissionChristmas(5);
    Analytics().TrackAdImpression({});

    EXPECT_THAT(Events(),
                ElementsAre(StartsWith(R"(OpenRoom{"roomID":"1_Restroom","star":")"),
                            StartsWith(R"(OpenRoom_Christmas{"roomID":"-1_Restroom")"),
                            R"(GemEvent{"action":"Spend_OpenBox_50"})", R"(Research{"action":"Research_HotDogs"})",
                            R"(StarProcess{"amount":"3","map":"1"})"));
    EXPECT_THAT(Attributed(), ElementsAre("Open_1_Restroom",
                                          R"(af_purchase{"af_revenue":"0.63","af_currency":"USD","af_quantity":"1"})"));
}

TEST_F(Services, TheServiceBusStaysOneAndKeepsItsOrder) {
    Launch(kNoWorld);
    using Bus = SDK::EventManager;
    Bus* const bus = Bus::Instance;
    std::vector<std::string> heard;
    Node* listener = Scenes::Root()->AddChild("Listener");
    Bus::StartListening("Ping", listener, [&] { heard.push_back("first"); });
    Bus::StartListening("Ping", listener, [&] {
        heard.push_back("second");
        // Queued calls wait for the next frame, but one queued while the queue runs still belongs
        // to that frame: one frame is enough for both.
        Bus::AddEventNextFrame([&] {
            heard.push_back("queued");
            Bus::AddEventNextFrame([&] { heard.push_back("queued by the queued"); });
        });
    });

    // A second bus must neither take over Instance nor make listeners hear an event twice.
    Scenes::Persistent()->AddChild("AnotherBus")->Add<Bus>();
    EXPECT_EQ(Bus::Instance.Get(), bus);
    Bus::TriggerEvent("Ping");
    Bus::TriggerEvent("Nobody listens");
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    Wait(1.0 / Driver::kFramesPerSecond);
    EXPECT_THAT(heard, ElementsAre("first", "second", "queued", "queued by the queued"));

    listener->Destroy();
    // The listeners go with their node, so the count stays at 4.
    Bus::TriggerEvent("Ping");
    EXPECT_EQ(heard.size(), 4);
}

TEST_F(Services, TheQueueTakesCallsFromOtherThreads) {
    Launch(kNoWorld);
    constexpr int kCalls = 20000;
    int ran = 0;
    // The calls run on the game's thread during frames, so ran needs no lock. Declared after ran,
    // the thread is also joined before ran goes away.
    std::jthread sdk([&] {
        for (int call = 0; call < kCalls; ++call) SDK::EventManager::AddEventNextFrame([&] { ++ran; });
    });
    Wait(0.5);
    sdk.join();
    // Calls added after the last frame of the wait above still need a frame to run in.
    Wait(0.1);
    EXPECT_EQ(ran, kCalls);
}

TEST_F(Services, AReviewNeedsASuccessfulRequestAndUsesItUp) {
    Launch(kNoWorld);
    AppReviewManager& review = *AppReviewManager::Instance;
    std::vector<bool> answers;
    for (const bool failing : {true, false}) {
        Platform().GetReview().failing = failing;
        review.StartRequestReviewInfo([&](bool isReady) { answers.push_back(isReady); });
        Wait(0.1);
        EXPECT_EQ(review.IsReviewReady(), !failing);
        // After a failed request this shows nothing, and that request never calls back: one answer
        // and one prompt remain from two rounds.
        review.ShowReview();
        Wait(0.1);
    }
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(review.IsReviewReady());
    EXPECT_EQ(Platform().GetReview().PromptsShown(), 1);
}

}  // namespace
}  // namespace velliora
