/*
 * Drives AdsManager over the local ad services to check when an ad may come up, when it pays and
 * which back end serves it. Boot() writes the remote values, points the formats at one back end
 * and lets it load; tests then ask through Policy() and run frames. Game time and the date are
 * separate: Idle() moves both, while ShowsOnReturn() moves only the date, during a pause, so a
 * test has to move the one its rule reads. Outcomes are read from the grant and failure counts,
 * the persistent scene and the service logs.
 */
#include <gmock/gmock.h>

#include "app/BootObjects.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "foundation/profile/ProfileManager.h"
#include "platform/local/AdScreen.h"
#include "platform/local/LocalServices.h"
#include "services/ads/AdmobMediationController.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdsManager.h"
#include "services/bus/EventManager.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace velliora {
namespace {

using enum AdsMediationType;
using testing::HasSubstr;

// Seconds that carry an ad through to its reward; one closed after 4 pays nothing.
constexpr float kWholeAd = 5.2f;

/// The services with no scene, and one back end for every kind of ad.
class Ads : public EngineTest {
protected:
    void Boot(AdsMediationType backEnd, std::string_view remoteValues = "{}") {
        // The file has to be in place before the boot objects that fetch it are made.
        folder.Write("remote_config.json", remoteValues);
        CreateBootObjects();
        SDKSetup& setup = *Policy().m_SDKSetup;
        setup.interstitialAdsMediationType = setup.rewardedAdsMediationType = backEnd;
        setup.bannerAdsMediationType = setup.mrecAdsMediationType = backEnd;
        // Either the policy or the stand-alone manager serves app open ads, never both, so an ad
        // on screen has one possible source.
        setup.appOpenAdsMediationType = policyServesAppOpen ? backEnd : NONE;
        AppOpenAdsManager::Instance->m_IsActiveByInspector = !policyServesAppOpen;
        Policy().UpdateAdsMediationConfig();
        Pass(0.25f);
    }

    static AdsManager& Policy() { return *AdsManager::Instance; }
    static bool IsAdUp() { return Scenes::Find<platform::AdScreen>(); }
    static bool IsOnScreen(std::string_view view) { return Scenes::Persistent()->Find(view); }

    void RequestReward() {
        Policy().ShowRewardVideo(
            WatchVideoRewardType::FreeCash, [this] { ++grants; }, [this] { ++failures; });
        Frames(3);
    }
    void WatchReward() {
        RequestReward();
        Pass(kWholeAd);
    }
    void CloseAd() {
        Scenes::Persistent()->Find("btnCloseAd")->Get<Button>()->clicked.Emit();
        Frames(5);
    }
    /// Whether `action` brings an ad up. It is closed again.
    bool Shows(auto action) {
        action();
        Frames(3);
        if (!IsAdUp()) return false;
        CloseAd();
        return true;
    }
    bool ShowsInterstitial() {
        return Shows([] { Policy().ShowInterstitial(); });
    }
    bool ShowsOnReturn(double secondsAway) {
        return Shows([&] {
            engine.SetPaused(true);
            now = now + TimeSpan::FromSeconds(secondsAway);
            engine.SetPaused(false);
        });
    }
    /// Long waits, in the longest frames that count in full.
    void Idle(int seconds) {
        // Four frames of 0.25 make a second, so 449 seconds run 1796 frames. The date is moved
        // apart from them.
        for (int frame = 0; frame < seconds * 4; ++frame) engine.Frame(0.25f);
        now = now + TimeSpan::FromSeconds(seconds);
    }
    // True makes that step fail. Both services are set, so a test need not know which back end it
    // runs on.
    void SetFailing(bool loads, bool shows) {
        services.GetAdNetwork().failing = services.GetAdMediator().failing = loads;
        services.GetAdNetwork().failingToShow = services.GetAdMediator().failingToShow = shows;
    }

    TempFolder folder;
    platform::LocalServices services{folder.Path()};
    bool policyServesAppOpen = false;
    int grants = 0;
    int failures = 0;
};

class EitherBackEnd : public Ads, public testing::WithParamInterface<AdsMediationType> {};
INSTANTIATE_TEST_SUITE_P(, EitherBackEnd, testing::Values(MAX, ADMOB), [](auto info) { return EnumName(info.param); });

TEST_P(EitherBackEnd, ARewardedAdStopsGameTimeAndPaysOnlyWhenWatched) {
    Boot(GetParam());
    RequestReward();
    const double frozenAt = Time::Now();
    Pass(4);
    EXPECT_EQ(Time::Now(), frozenAt);
    CloseAd();
    EXPECT_EQ(grants, 0);

    WatchReward();
    EXPECT_EQ(grants, 1);
    // The flag stays up for a while after the reward, and is down 2.1 seconds later.
    EXPECT_TRUE(Policy().IsShowingAds);
    Pass(2.1f);
    EXPECT_FALSE(Policy().IsShowingAds);
    EXPECT_TRUE(Policy().IsRewardVideoLoaded());
}

TEST_P(EitherBackEnd, AFailedLoadIsRetriedAndAFailedShowKeepsTheAd) {
    SetFailing(/*loads=*/true, /*shows=*/true);
    Boot(GetParam());
    RequestReward();
    EXPECT_EQ(failures, 0);

    SetFailing(/*loads=*/false, /*shows=*/true);
    // The retry comes about 5 seconds after a failure: nothing is loaded at 4.5, and an ad is
    // there half a second on.
    Pass(4.5f);
    EXPECT_FALSE(Policy().IsRewardVideoLoaded());
    Pass(0.5f);
    EXPECT_TRUE(Policy().IsInterstitialAdLoaded());
    WatchReward();
    EXPECT_EQ(std::pair(grants, failures), std::pair(0, 1));
    EXPECT_TRUE(Policy().IsRewardVideoLoaded());
}

TEST_P(EitherBackEnd, InterstitialsKeepTheirCap) {
    Boot(GetParam(), R"({"remote_interstital_rate_time": 40})");
    Idle(449);
    EXPECT_FALSE(ShowsInterstitial());
    Settings::SetInt("FirstTimeShowInterstitial", 1);
    Idle(2);
    EXPECT_TRUE(ShowsInterstitial());

    Idle(39);
    EXPECT_FALSE(ShowsInterstitial());
    // A rewarded ad starts the cap over: at the next check more than 80 seconds have passed since
    // the last interstitial, but only 39 since this ad.
    WatchReward();
    Idle(39);
    EXPECT_FALSE(ShowsInterstitial());
    Idle(2);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_P(EitherBackEnd, AnInterspersedInterstitialPaysAsSoonAsItIsShown) {
    Boot(GetParam(), R"({"remote_inter_reward_interspersed_time": 1})");
    WatchReward();
    RequestReward();
    // The second grant comes before the ad has played, as this request was met with an
    // interstitial. With a setting of 1, one watched ad is enough to bring that turn.
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(Settings::GetInt("FirstTimeShowInterstitial"), 1);
    Pass(kWholeAd);

    EXPECT_TRUE(Shows([] { Policy().ShowInterstitial({}, {}, true, /*isSkipCapping=*/true); }));
    RequestReward();
    EXPECT_EQ(grants, 2);
}

TEST_P(EitherBackEnd, TheBannerShowsOnlyWhenAskedAndGoesWithRemoveAds) {
    Boot(GetParam(), R"({"active_banner_ads": true})");
    EXPECT_TRUE(Policy().IsBannerShowing() && IsOnScreen("AdBanner"));
    Policy().ShowMRecAds();
    Frames(3);
    EXPECT_TRUE(Policy().IsMRecShowing() && IsOnScreen("AdRectangle"));
    EXPECT_FALSE(Policy().IsBannerShowing());

    Policy().ShowBannerAds();
    Frames(3);
    ProfileManager::PlayerData().ResourceSave.SetRemoveAds(true);
    // RemoveAds has to take the banner down with no further call to the policy.
    Idle(25);
    EXPECT_FALSE(Policy().IsGoodToShowBannerAds() || IsOnScreen("AdBanner"));
}

TEST_P(EitherBackEnd, ThePolicysAppOpenAdComesAtTheStartAndAfterALongAbsence) {
    policyServesAppOpen = true;
    Boot(GetParam(), R"({"remote_aoa_active": true, "remote_aoa_show_first_time_active": true,
                         "remote_aoa_time_between_step": 100})");
    EXPECT_TRUE(Shows([this] { Pass(0.5f); }));
    // Two rules hold: 100 seconds between ads and over 60 away. The first return is 61 seconds
    // after the last ad; the second makes 121, but 60 away is too short; the third meets both.
    EXPECT_FALSE(ShowsOnReturn(61));
    EXPECT_FALSE(ShowsOnReturn(60));
    EXPECT_TRUE(ShowsOnReturn(61));
}

TEST(AdsOnEveryDevice, AWatchedAdPaysExactlyOnce) {
    for (const DevicePlatform device : EnumValues<DevicePlatform>()) {
        for (const AdsMediationType backEnd : {MAX, ADMOB}) {
            Engine engine({.assetsFolder = FindAssetsFolder(), .device = {.platform = device}});
            const platform::LocalServices services("");
            CreateBootObjects();
            AdsManager::Instance->m_SDKSetup->rewardedAdsMediationType = backEnd;
            AdsManager::Instance->UpdateAdsMediationConfig();
            int grants = 0;
            for (int frame = 0; frame < 50; ++frame) {
                // Frame 10 is 2.5 seconds in, which leaves 10 seconds, long enough for a second
                // grant to show up.
                if (frame == 10) AdsManager::Instance->ShowRewardVideo("Anywhere", [&] { ++grants; });
                engine.Frame(0.25f);
            }
            EXPECT_EQ(grants, 1) << EnumName(device) << " " << EnumName(backEnd);
        }
    }
}

TEST_F(Ads, AFailedFetchLeavesTheStartValues) {
    Boot(MAX, "not json");
    for (int watched = 0; watched < 6; ++watched) {
        // With nothing usable fetched, the start value holds: not ready after 0 to 5 watched ads,
        // ready after 6.
        EXPECT_FALSE(Policy().IsReadyToShowRewardInterrupt());
        WatchReward();
    }
    EXPECT_TRUE(Policy().IsReadyToShowRewardInterrupt());
}

TEST_F(Ads, WithoutTheCloudServiceAdsStillPayAndOnlyTheirImpressionsReachAnalytics) {
    services.GetRemoteConfig().dependencies = platform::DependencyStatus::Unavailable;
    Boot(MAX);
    WatchReward();
    EXPECT_EQ(grants, 1);
    EXPECT_THAT(folder.Read("analytics.jsonl"), AllOf(HasSubstr("ad_impression"), Not(HasSubstr("ads_reward"))));
    EXPECT_THAT(folder.Read("attribution.jsonl"), HasSubstr("af_rewarded_ad_eligible"));
}

TEST_F(Ads, UnitIdsTakeTurnsAfterFailuresAndStartOverAfterASuccess) {
    // An adapter that is not ready keeps the back end from loading by itself, so only the requests
    // below move the turn.
    services.GetAdNetwork().adapters = {{"Late", false}};
    Boot(ADMOB);
    Policy().ShowBannerAds();
    Policy().HideMRecAds();

    auto& admob = *Scenes::Find<AdmobMediationController>();
    const auto idAfterLoad = [&](bool failing) {
        services.GetAdNetwork().failing = failing;
        admob.RequestInterstitialAd();
        Frames(2);
        return admob.GetInterstitialAdUnit();
    };
    // The id read is the next to be tried: high fails and medium follows, then any, then high
    // again.
    for (const char* id : {"medium", "any", "high", "medium"}) EXPECT_THAT(idAfterLoad(true), testing::EndsWith(id));
    EXPECT_THAT(idAfterLoad(false), testing::EndsWith("high"));
}

TEST_F(Ads, ConsentStartsTheSdkOnlyOnceItIsKnown) {
    services.GetAdNetwork().adapters = {{"Late", false}};
    Boot(ADMOB);
    services.GetAdNetwork().adapters = {{"Late", true}};
    for (const bool failing : {true, false}) {
        services.GetAdNetwork().failing = failing;
        Scenes::Find<AdmobMediationController>()->InitConsent();
        Frames(2);
        // Loads would succeed from here on, so in the first round only the failed consent can keep
        // the ad away.
        services.GetAdNetwork().failing = false;
        Frames(10);
        EXPECT_EQ(Policy().IsRewardVideoLoaded(), !failing);
    }
}

TEST_F(Ads, ThreeFailedShowsPassTheTurnToTheNextBackEnd) {
    Boot(MAX);
    AdsConfig& config = Policy().m_InterstitialAdsConfig;
    config.adsMediations.push_back(Scenes::Find<IronSourceMediationController>());
    SetFailing(/*loads=*/false, /*shows=*/true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(config.GetAdsMediation()->GetAdsMediationType(), MAX);
        Shows([] { Policy().ShowInterstitial({}, {}, true, /*isSkipCapping=*/true); });
    }
    EXPECT_EQ(config.GetAdsMediation()->GetAdsMediationType(), IRONSOURCE);
    // The turn has passed to a back end with nothing loaded, and the policy does not fall back to
    // the ad MAX still holds.
    EXPECT_FALSE(Policy().IsInterstitialAdLoaded());
}

TEST_F(Ads, TheStandAloneAppOpenAdKeepsItsGapItsSwitchAndItsExpiry) {
    Boot(MAX, R"({"remote_aoa_active": true})");
    EXPECT_FALSE(Shows([] { SDK::EventManager::TriggerEvent("ShowAdsFirstTime"); }));
    EXPECT_TRUE(ShowsOnReturn(100));
    EXPECT_FALSE(ShowsOnReturn(30));
    EXPECT_TRUE(ShowsOnReturn(31));

    SDK::EventManager::TriggerEvent("DeactiveAOA");
    SDK::EventManager::TriggerEvent("ActiveAOA");
    // Switching on takes effect after a delay of about 2 seconds, so a return straight away brings
    // none.
    EXPECT_FALSE(ShowsOnReturn(100));
    Pass(2.1f);
    EXPECT_TRUE(ShowsOnReturn(100));
    // The loaded ad has expired after 4 hours, so none can be shown.
    EXPECT_FALSE(ShowsOnReturn(4 * 3600));
}

}  // namespace
}  // namespace velliora
