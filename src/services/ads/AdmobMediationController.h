/*
 * Declares an ad back end that holds one object each for the interstitial, rewarded and app-open
 * ads, and one view each for banner and MREC. For a kind of ad, the Init method takes the
 * callbacks, and separate methods request and show it. Load takes the member function that is to
 * receive the ad or the error, a shape the three LoadDone methods share. Unit ids come from
 * m_AdmobAdSetup, so that has to be filled before the first request.
 */
#pragma once

#include <memory>

#include "platform/AdNetwork.h"
#include "services/ads/AdsMediationController.h"
#include "services/ads/SDKSetup.h"

namespace velliora {

/// The back end over the SDK that hands out ad objects. It tries a kind's unit ids in turn, and reports no revenue.
class AdmobMediationController : public AdsMediationController {
public:
    void OnQuit() override { DestroyInterstitialAd(); }

    void Init() override;
    void InitAdmob();
    /// Asks for consent where it is needed, and starts the SDK if ads are allowed.
    void InitConsent();

    void InitBannerAds(AdAction loaded, AdAction loadFailed, AdAction collapsed, AdAction expanded) override;
    void RequestBannerAds() override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    void CreateBannerView();
    void DestroyBannerAd();
    // Reads the set-up at each call and keeps no copy, so ids written later by
    // AdsManager::UpdateAdsMediationConfig are seen by the next call.
    std::string GetBannerID() const { return m_AdmobAdSetup.bannerAdUnitID.ID(); }

    void InitInterstitialAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction shown,
                            AdAction showFailed) override;
    void ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    // False both when no ad object is held and when the held one cannot be shown. The pointer is
    // tested first because it is null until an ad has been stored.
    bool IsInterstitialLoaded() const override { return m_InterstitialAds && m_InterstitialAds->CanShowAd(); }
    void DestroyInterstitialAd();
    std::string GetInterstitialAdUnit() const { return m_AdmobAdSetup.interstitialAdUnitID.ID(); }

    void InitRewardVideoAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction started) override;
    void RequestRewardVideoAd() override;
    void ShowRewardVideoAd(AdAction earned, AdAction showFailed) override;
    bool IsRewardVideoLoaded() const override { return m_RewardVideoAds && m_RewardVideoAds->CanShowAd(); }
    void DestroyRewardedAd();
    std::string GetRewardedAdID() const { return m_AdmobAdSetup.rewardedAdUnitID.ID(); }

    void InitRMecAds(AdAction loaded, AdAction loadFailed, AdAction clicked, AdAction expanded,
                     AdAction collapsed) override;
    void ShowMRecAds() override;
    void HideMRecAds() override;
    void CreateMRECAdsView();
    void RequestMRECAds();

    void InitAppOpenAds(AdAction loaded, AdAction loadFailed, AdAction closed, AdAction displayed,
                        AdAction failedToDisplay) override;
    void ShowAppOpenAds() override;
    void RequestAppOpenAds() override;
    // AdsManager polls this every half second while it waits for the first app-open ad, so it
    // should stay cheap and change nothing.
    bool IsAppOpenAdsLoaded() const override { return m_AppOpenAd && m_AppOpenAd->CanShowAd(); }

    bool IsActiveAdsType(AdsType adsType) const override;
    // AdsConfig finds a back end by this value and copies it into its record, so it must not vary
    // during the object's life.
    AdsMediationType GetAdsMediationType() const override { return AdsMediationType::ADMOB; }

    // Passes each field to the visitor with its name as text. m_AdmobAdSetup is not among them,
    // since AdsManager::UpdateAdsMediationConfig fills it from the SDK set-up.
    void Fields(auto& field) {
        field("m_BannerPosition", m_BannerPosition);
        field("requestKeyword", requestKeyword);
        field("testDeviceIDs", testDeviceIDs);
    }

    AdmobAdSetup m_AdmobAdSetup;
    platform::AdPosition m_BannerPosition = platform::AdPosition::Bottom;
    std::string requestKeyword;
    std::vector<std::string> testDeviceIDs;

private:
    using Ad = std::shared_ptr<platform::FullScreenAd>;
    using LoadError = std::optional<platform::AdError>;

    void Load(platform::AdFormat format, const std::string& unitID, const platform::AdRequest& request,
              void (AdmobMediationController::*onDone)(Ad, const LoadError&));
    void OnInterstitialLoadDone(Ad ad, const LoadError& error);
    void OnRewardedLoadDone(Ad ad, const LoadError& error);
    void OnRewardedLoadFailed();
    void OnRewardEarned();
    void OnRewardedClosed();
    void OnAppOpenLoadDone(Ad ad, const LoadError& error);

    Ad m_InterstitialAds;
    Ad m_RewardVideoAds;
    std::shared_ptr<platform::AdView> m_BannerViewAds;
    std::shared_ptr<platform::AdView> m_MRECAds;
    Ad m_AppOpenAd;
    bool m_IsWatchSuccess = false;
};

}  // namespace velliora
