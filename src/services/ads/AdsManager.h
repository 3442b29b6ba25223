#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "foundation/objects/ScriptOrder.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/WatchVideoRewardType.h"

namespace velliora {

struct SDKSetup;

/// The ad policy: decides whether an ad may show now, picks its back end, reports each step and reloads after failures.
/// It never looks at remove-ads or tickets before a full-screen ad; its callers do.
class AdsManager : public Behaviour {
public:
    static constexpr ScriptOrder kScriptOrder{-99};
    static inline Ref<AdsManager> Instance;

    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;
    void OnPause(bool paused) override;

    /// A back end calls this when its SDK is ready, to have its kinds of ad set up.
    void InitAdsType(AdsMediationType mediation);
    /// Copies the set-up's choices and ids into the records and the back ends. For before the first frame.
    void UpdateAdsMediationConfig();
    void OnAdRevenuePaidEvent(const ImpressionData& data);

    /// Does nothing while the cooldown runs, or when no ad is loaded.
    void ShowInterstitial(AdAction closedCallback = {}, AdAction showSuccessCallback = {}, bool isTracking = true,
                          bool isSkipCapping = false);
    bool IsInterstitialAdLoaded() const;
    bool IsReadyToShowInterstitial() const;

    /// `grant` runs once the reward is earned, even if the caller's scene has gone by then: it should pay through the
    /// profile, and reach its panel through a `Ref`. With no ad loaded, neither action runs.
    void ShowRewardVideo(const std::string& placement, AdAction grant = {}, AdAction failure = {});
    void ShowRewardVideo(WatchVideoRewardType placement, AdAction grant = {}, AdAction failure = {});
    bool IsRewardVideoLoaded() const;
    bool IsReadyToShowRewardVideo() const { return IsRewardVideoLoaded(); }
    void RequestRewardBasedVideo();
    /// Enough rewards were earned for an interstitial to take the next one's place.
    bool IsReadyToShowRewardInterrupt() const { return m_RewardInterruptCountTime >= m_MaxRewardInterruptCount; }
    void ResetRewardInterruptCount() { m_RewardInterruptCountTime = 0; }

    void ShowBannerAds();
    void HideBannerAds();
    void DestroyBanner();
    void RequestBanner();
    bool IsBannerLoaded() const;
    bool IsBannerShowing() const { return m_IsBannerShowing; }
    /// Banners are switched on, and remove-ads is not owned.
    bool IsGoodToShowBannerAds() const;
    /// Shows or hides the banner by `IsGoodToShowBannerAds`, and tells the game's bus ("UpdateRemoteConfigs"), so that
    /// the HUD makes room for it or takes the room back. For whenever the answer may have changed: remote values came,
    /// remove-ads was bought. With no ad policy yet, only the bus hears of it.
    static void FollowBannerPolicy();

    /// Also hides the banner.
    void ShowMRecAds();
    void HideMRecAds();
    bool IsMRecLoaded() const;
    bool IsMRecShowing() const { return m_IsMRecShowing; }

    /// For testers: rewards are granted without an ad.
    bool IsCheatAds = false;
    bool IsActiveBannerAds = false;
    /// A full-screen ad is up, or closed less than two seconds ago.
    bool IsShowingAds = false;

    std::shared_ptr<SDKSetup> m_SDKSetup;
    AdsConfig m_RewardVideoAdsConfig{AdsType::REWARDED};
    AdsConfig m_InterstitialAdsConfig{AdsType::INTERSTITIAL};
    AdsConfig m_BannerAdsConfig{AdsType::BANNER};
    AdsConfig m_MRecAdsConfig{AdsType::MREC};
    AdsConfig m_AppOpenAdsConfig{AdsType::APP_OPEN};
    /// In the order of `AdsMediationType`, from MAX.
    std::vector<Ref<AdsMediationController>> m_AdsMediationControllers;

private:
    struct Kind;
    static const Kind kKinds[5];
    static constexpr double m_MaxLoadingCooldown = 5;
    static constexpr float m_BannerResetTime = 10;

    // AdsManager.cpp
    void InitConfig();
    void InitAdsMediation();
    void UpdateRemoteConfigs();
    AdsMediationController* GetAdsMediationController(AdsMediationType mediation) const;
    AdsMediationController* GetSelectedMediation(AdsType adsType) const;
    /// Tells, or asks, the kind's current back end. A kind without one ignores it, or answers false.
    void Tell(AdsType adsType, void (AdsMediationController::*operation)());
    bool Ask(AdsType adsType, bool (AdsMediationController::*query)() const) const;
    AdAction Handler(void (AdsManager::*method)());
    void ResetAdsLoadingCooldown() { m_AdsLoadingCooldown = m_MaxLoadingCooldown; }
    void MarkShowingAds(bool isShowing);

    // AdsManagerFullScreen.cpp
    void SetupInterstitial(AdsMediationController& controller);
    void RequestInterstitial();
    void ShowSelectedInterstitialAd(AdAction showSuccessCallback);
    void ResetAdsInterstitialCappingTime();
    bool IsFirstTimeShowInterstitial() const;
    void MarkFirstTimeShowingInterstitial(bool hasShown);
    void OnInterstitialAdSuccessToLoad();
    void OnInterstitialAdFailedToLoad();
    void OnInterstitialAdShowSuccess();
    void OnInterstitialAdShowFail();
    void OnInterstitialAdClosed();
    void SetupRewardVideo(AdsMediationController& controller);
    void OnRewardVideoStart();
    void OnRewardVideoEarnSuccess();
    void OnRewardVideoShowFail();
    void OnRewardVideoClosed();
    void OnRewardVideoLoadSuccess();
    void OnRewardVideoLoadFail();

    // AdsManagerViews.cpp
    void SetupBannerAds(AdsMediationController& controller);
    void UpdateBannerRemoteConfig();
    void RefreshBanner();
    void OnBannerLoadedSucess();
    void OnBannerLoadedFail();
    void OnBannerExpanded();
    void OnBannerCollapsed();
    void SetupMRecAds(AdsMediationController& controller);
    void OnMRecAdExpandedEvent() { m_IsMRecShowing = true; }
    void OnMRecAdCollapsedEvent() { m_IsMRecShowing = false; }

    // AdsManagerAppOpen.cpp
    void SetupAppOpenAds(AdsMediationController& controller);
    void UpdateAOARemoteConfig();
    void ShowAdsFirstTime();
    Routine ShowOnceLoaded();
    bool IsAppOpenAdsReady() const;
    bool IsActiveAppOpenAds() const;
    bool IsAppOpenAdsLoaded() const;
    void RequestAppOpenAds();
    void ShowAppOpenAds();
    void ForceShowAppOpenAds();
    void OnAppOpenAdLoadedEvent();
    void OnAppOpenAdLoadFailedEvent();
    void OnAppOpenAdClosedEvent();
    void OnAppOpenAdDisplayedEvent();
    void OnAppOpenAdFailedToDisplayEvent();

    // Times are in seconds. The start values hold until remote values arrive, and differ from their defaults.
    double m_AdsLoadingCooldown = 0;
    bool m_IsUpdateRemoteConfigSuccess = false;

    double m_InterstitialCappingAdsCooldown = 0;
    double m_MaxInterstitialCappingTimeDay1 = 180;
    double m_MaxInterstitialCappingTimeDay2 = 180;
    AdAction m_InterstitialAdCloseCallback;
    AdAction m_InterstitialAdShowSuccessCallback;

    std::string m_RewardedPlacement;
    AdAction m_RewardedVideoEarnSuccessCallback;
    AdAction m_RewardedVideoShowFailCallback;
    int m_RewardInterruptCountTime = 0;
    int m_MaxRewardInterruptCount = 6;
    bool m_IsActiveInterruptReward = true;

    float m_BannerCountTime = 0;
    bool m_IsBannerShowing = false;
    bool m_IsMRecShowing = false;

    bool m_IsActiveAoaByRemoteConfig = true;
    bool m_IsActiveShowAdsFirstTime = true;
    bool m_IsDoneShowAdsFirstTime = false;
    double m_AoaTimeBetweenShow = 0;
    double m_AoaPauseTimeNeedToShowAds = 0;
    DateTime m_CloseAdsTime = DateTime::Min();
    DateTime m_StartPauseTime = DateTime::Min();
};

}  // namespace velliora
