#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "services/ads/AdsType.h"

namespace velliora {

struct ImpressionData;

/// One ad back end, as the policy sees it. The base keeps the handlers it is handed, and has nothing loaded.
class AdsMediationController : public Behaviour {
public:
    /// A back end that starts an SDK calls `AdsManager::InitAdsType` once that is ready.
    virtual void Init() { IsInited = true; }

    virtual void InitBannerAds(AdAction loaded, AdAction loadFailed, AdAction collapsed, AdAction expanded);
    virtual void RequestBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    virtual void DestroyBannerAds() {}
    virtual bool IsBannerLoaded() const { return false; }

    virtual void InitInterstitialAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction shown,
                                    AdAction showFailed);
    virtual void ShowInterstitialAd() {}
    virtual void RequestInterstitialAd() {}
    virtual bool IsInterstitialLoaded() const { return false; }

    virtual void InitRewardVideoAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction started);
    virtual void RequestRewardVideoAd() {}
    virtual void ShowRewardVideoAd(AdAction earned, AdAction showFailed);
    virtual bool IsRewardVideoLoaded() const { return false; }

    virtual void InitRMecAds(AdAction loaded, AdAction loadFailed, AdAction clicked, AdAction expanded,
                             AdAction collapsed);
    virtual void ShowMRecAds() {}
    virtual void HideMRecAds() {}
    virtual bool IsMRecLoaded() const { return false; }

    virtual void InitAppOpenAds(AdAction loaded, AdAction loadFailed, AdAction closed, AdAction displayed,
                                AdAction failedToDisplay);
    virtual void ShowAppOpenAds() {}
    virtual void RequestAppOpenAds() {}
    virtual bool IsAppOpenAdsLoaded() const { return false; }

    virtual bool IsActiveAdsType(AdsType /*adsType*/) const { return m_IsActive; }
    virtual AdsMediationType GetAdsMediationType() const = 0;

    bool IsActive() const { return m_IsActive; }

    bool m_IsActive = false;
    std::function<void(const ImpressionData&)> m_AdRevenuePaidCallback;
    bool IsInited = false;

protected:
    /// A listener for an SDK's event that logs `line`, if there is one, and then runs what `handler` holds by then.
    static auto Relay(const AdAction& handler, const char* line = nullptr) {
        return [&handler, line](const auto&...) { Report(handler, line); };
    }
    static void Report(const AdAction& handler, const char* line);

    AdAction m_BannerAdLoadedSuccessCallback;
    AdAction m_BannerAdLoadedFailCallback;
    AdAction m_BannerAdsCollapsedCallback;
    AdAction m_BannerAdsExpandedCallback;

    AdAction m_InterstitialAdCloseCallback;
    AdAction m_InterstitialAdLoadSuccessCallback;
    AdAction m_InterstitialAdLoadFailCallback;
    AdAction m_InterstitialAdShowSuccessCallback;
    AdAction m_InterstitialAdShowFailCallback;

    AdAction m_RewardedVideoCloseCallback;
    AdAction m_RewardedVideoLoadSuccessCallback;
    AdAction m_RewardedVideoLoadFailedCallback;
    AdAction m_RewardedVideoEarnSuccessCallback;
    AdAction m_RewardedVideoShowStartCallback;
    AdAction m_RewardedVideoShowFailCallback;

    AdAction m_MRecAdLoadedCallback;
    AdAction m_MRecAdLoadFailCallback;
    AdAction m_MRecAdClickedCallback;
    AdAction m_MRecAdExpandedCallback;
    AdAction m_MRecAdCollapsedCallback;

    AdAction m_AppOpenAdLoadedCallback;
    AdAction m_AppOpenAdLoadFailedCallback;
    AdAction m_AppOpenAdClosedCallback;
    AdAction m_AppOpenAdDisplayedCallback;
    AdAction m_AppOpenAdFailedToDisplayCallback;
};

/// The third back end has no SDK: a kind of ad that is given to it never loads.
class IronSourceMediationController : public AdsMediationController {
public:
    AdsMediationType GetAdsMediationType() const override { return AdsMediationType::IRONSOURCE; }
};

}  // namespace velliora
