/*
 * Declares the back end that serves all five kinds of ad through one SDK, behind the interface
 * shared by the ad back ends. Each kind has an Init method that takes the caller's callbacks,
 * followed by methods to show it and to ask whether it is loaded. Unit ids are not passed to those
 * methods; they sit in m_MaxAdConfig. Subscribe is the common step for hooking up a kind's SDK
 * events.
 */
#pragma once

#include "platform/AdMediator.h"
#include "services/ads/AdsMediationController.h"
#include "services/ads/SDKSetup.h"

namespace velliora {

/// The back end over the SDK that works by unit id. It is the only one that reports revenue.
class MaxMediationController : public AdsMediationController {
public:
    void Init() override;

    // Every callback here is an AdAction, so a swapped pair still compiles. Banners take collapsed
    // before expanded, while InitRMecAds takes them the other way round.
    void InitBannerAds(AdAction loaded, AdAction loadFailed, AdAction collapsed, AdAction expanded) override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    bool IsBannerLoaded() const override { return m_IsBannerLoaded; }

    void InitInterstitialAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction shown,
                            AdAction showFailed) override;
    void ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() const override;

    void InitRewardVideoAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction started) override;
    void RequestRewardVideoAd() override;
    // Unlike the callbacks given to InitRewardVideoAd, these two are handed over with each request
    // to show.
    void ShowRewardVideoAd(AdAction earned, AdAction showFailed) override;
    bool IsRewardVideoLoaded() const override;

    void InitRMecAds(AdAction loaded, AdAction loadFailed, AdAction clicked, AdAction expanded,
                     AdAction collapsed) override;
    void ShowMRecAds() override;
    void HideMRecAds() override;
    bool IsMRecLoaded() const override { return m_IsMRecLoaded; }

    void InitAppOpenAds(AdAction loaded, AdAction loadFailed, AdAction closed, AdAction displayed,
                        AdAction failedToDisplay) override;
    void ShowAppOpenAds() override;
    void RequestAppOpenAds() override;
    bool IsAppOpenAdsLoaded() const override;

    AdsMediationType GetAdsMediationType() const override { return AdsMediationType::MAX; }

    void OnAdRevenuePaidEvent(AdsType adsType, const std::string& unitID, const platform::AdInfo& info);
    void RewardedVideoAdEndedEvent();

    // Public so that the key and unit ids can be put in from outside. Until then each of them is
    // an empty string.
    MaxAdSetup m_MaxAdConfig;

private:
    /// The SDK's events for a kind, with its revenue already taken care of.
    platform::AdEvents& Subscribe(AdsType adsType, platform::AdFormat format);
    void OnRewardReceived();
    void OnRewardedHidden();

    bool m_IsWatchSuccess = false;
    // False from the start, so IsBannerLoaded answers no until a load sets it.
    bool m_IsBannerLoaded = false;
    bool m_IsMRecLoaded = false;
};

}  // namespace velliora
