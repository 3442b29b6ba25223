/*
 * Connects the game's ad callbacks to the AdMob network for banners, rectangles, interstitials,
 * rewarded videos and app open ads. An Init call for a format hands its callbacks to the base
 * class and requests the first ad. Banners and rectangles are views that are created once and
 * loaded again, while the full-screen formats drop the held ad, load a new one and connect its
 * events on arrival. Load results also steer the unit IDs: several formats call Refresh after a
 * success, and most switch with ChangeID after a failure.
 */
#include "services/ads/AdmobMediationController.h"

#include <utility>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "platform/Services.h"
#include "services/ads/AdsManager.h"
#include "services/bus/EventManager.h"

namespace velliora {
namespace {

using platform::AdError;
using platform::AdFormat;

platform::AdNetwork& Sdk() {
    return platform::Services::Get().GetAdNetwork();
}

/// Destroys and drops an ad or a view, if one is held.
template <class Held>
void Discard(std::shared_ptr<Held>& held, const char* line = nullptr) {
    if (!held) return;
    if (line) Log::Info("{}", line);
    // The member is already null when Destroy runs, so an event raised during destruction does not
    // find a dying ad still held.
    std::exchange(held, nullptr)->Destroy();
}

/// Apple phones get their reward when the ad closes; everything else as soon as it is earned.
bool PaysOnClose() {
    return Device::Platform() == DevicePlatform::IPhone;
}

void OnAdaptersStarted(const std::vector<platform::AdapterStatus>& adapters) {
    for (const auto& adapter : adapters) {
        Log::Info("Adapter: {} {}", adapter.name, adapter.isReady ? "is initialized." : "not ready.");
        if (adapter.isReady) AdsManager::Instance->InitAdsType(AdsMediationType::ADMOB);
    }
}

}  // namespace

void AdmobMediationController::Init() {
    // Only the first call gets through; later ones find the flag set and do nothing.
    if (!std::exchange(IsInited, true)) InitAdmob();
}

void AdmobMediationController::InitAdmob() {
    Sdk().Initialize(WhileAlive(this, &OnAdaptersStarted));
    Sdk().SetTestDevices(testDeviceIDs);
}

// Three steps in a chain: update the consent information, show the form if one is required, then
// start the network if ads may be requested. An error in either of the first two is logged and
// ends the chain, so the network is not started from here.
void AdmobMediationController::InitConsent() {
    const auto onFormDismissed = WhileAlive(this, [this](const std::optional<std::string>& error) {
        if (error) return Log::Error("{}", *error);
        if (Sdk().CanRequestAds()) InitAdmob();
    });
    Sdk().UpdateConsentInformation({.debugGeographyEEA = true, .testDeviceIDs = testDeviceIDs},
                                   [onFormDismissed](const std::optional<std::string>& error) {
                                       if (error) return Log::Error("{}", *error);
                                       Sdk().ShowConsentFormIfRequired(onFormDismissed);
                                   });
}

bool AdmobMediationController::IsActiveAdsType(AdsType adsType) const {
    // Of gives a pointer, and a type without a schedule counts as inactive. All three conditions
    // must hold: the controller is active, the schedule exists, and the schedule itself is active.
    const AdScheduleUnitID* schedule = m_AdmobAdSetup.Of(adsType);
    return m_IsActive && schedule && schedule->IsActive();
}

// Shared by the full-screen formats. The handler is a member function bound to this controller,
// and because the answer arrives later, it is wrapped in WhileAlive. It receives either an ad or
// an error, so handlers must test the error before touching the ad.
void AdmobMediationController::Load(AdFormat format, const std::string& unitID, const platform::AdRequest& request,
                                    void (AdmobMediationController::*onDone)(Ad, const LoadError&)) {
    Sdk().LoadAd(format, unitID, request, WhileAlive(this, std::bind_front(onDone, this)));
}

void AdmobMediationController::InitBannerAds(AdAction loaded, AdAction loadFailed, AdAction collapsed,
                                             AdAction expanded) {
    // The callbacks are handed over before the request goes out, so that they are in place when
    // its result arrives.
    AdsMediationController::InitBannerAds(loaded, loadFailed, collapsed, expanded);
    Log::Info("Init Admob Banner");
    RequestBannerAds();
}

void AdmobMediationController::RequestBannerAds() {
    // The first request creates the view; later ones load a new ad into the same view, so its
    // event connections are made once.
    if (!m_BannerViewAds) CreateBannerView();
    // The extra asks AdMob for a collapsible banner, whose expanded form is anchored to the
    // bottom.
    m_BannerViewAds->LoadAd({.keywords = {requestKeyword}, .extras = {{"collapsible", "bottom"}}});
}

void AdmobMediationController::ShowBannerAds() {
    if (m_BannerViewAds) m_BannerViewAds->Show();
}

void AdmobMediationController::HideBannerAds() {
    if (m_BannerViewAds) m_BannerViewAds->Hide();
}

void AdmobMediationController::CreateBannerView() {
    Log::Info("Creating banner view");
    // Does nothing when called from RequestBannerAds, which gets here only without a view; it
    // keeps any other call from leaving two banners alive.
    DestroyBannerAd();
    m_BannerViewAds = Sdk().CreateView(AdFormat::Banner, GetBannerID(), m_BannerPosition);
    m_BannerViewAds->loaded.Connect(this, [this] {
        m_AdmobAdSetup.bannerAdUnitID.Refresh();
        Report(m_BannerAdLoadedSuccessCallback, "HandleAdLoaded event received");
    });
    m_BannerViewAds->loadFailed.Connect(this, [this](const AdError& error) {
        Log::Info("AdmobBanner Fail: {}", error.message);
        m_AdmobAdSetup.bannerAdUnitID.ChangeID();
        RunIfSet(m_BannerAdLoadedFailCallback);
    });
    // The network speaks of opened and closed, the game of expanded and collapsed; these two lines
    // translate.
    m_BannerViewAds->opened.Connect(this, Relay(m_BannerAdsExpandedCallback, "AdmobBanner Opened"));
    m_BannerViewAds->closed.Connect(this, Relay(m_BannerAdsCollapsedCallback, "AdmobBanner Closed"));
}

void AdmobMediationController::DestroyBannerAd() {
    Discard(m_BannerViewAds, "Destroying banner ad.");
}

void AdmobMediationController::InitInterstitialAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction shown,
                                                  AdAction showFailed) {
    AdsMediationController::InitInterstitialAd(closed, loaded, loadFailed, shown, showFailed);
    Log::Info("Init Admob Interstitial");
    RequestInterstitialAd();
}

void AdmobMediationController::ShowInterstitialAd() {
    // Without a loaded ad this does nothing, and no callback reports it.
    if (IsInterstitialLoaded()) m_InterstitialAds->Show();
}

void AdmobMediationController::RequestInterstitialAd() {
    Log::Info("Request interstitial ads");
    // The old ad goes before the new request, so no interstitial is held while one is loading.
    DestroyInterstitialAd();
    Load(AdFormat::Interstitial, GetInterstitialAdUnit(), {.keywords = {requestKeyword}},
         &AdmobMediationController::OnInterstitialLoadDone);
}

void AdmobMediationController::OnInterstitialLoadDone(Ad ad, const LoadError& error) {
    // The failure path must return before the ad is used, since a failed load brings no ad to read
    // from or connect to.
    if (error) {
        Log::Error("interstitial ad failed to load an ad with error : {}", error->message);
        RunIfSet(m_InterstitialAdLoadFailCallback);
        m_AdmobAdSetup.interstitialAdUnitID.ChangeID();
        return Log::Info("Load Interstitial failed Admob");
    }
    Log::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
    // Stored before the success callback below, so a callback that shows the ad straight away
    // finds it in place.
    m_InterstitialAds = ad;
    // Closing only notifies the game. The used ad stays held until the next request destroys it.
    ad->closed.Connect(this, [this] {
        RunIfSet(m_InterstitialAdCloseCallback);
        Log::Info("Close Interstitial");
    });
    ad->opened.Connect(this, Relay(m_InterstitialAdShowSuccessCallback));
    ad->failedToPresent.Connect(this, Relay(m_InterstitialAdShowFailCallback));
    RunIfSet(m_InterstitialAdLoadSuccessCallback);
    m_AdmobAdSetup.interstitialAdUnitID.Refresh();
    Log::Info("Load Interstitial success");
}

void AdmobMediationController::DestroyInterstitialAd() {
    Discard(m_InterstitialAds, "Destroying interstitial ad.");
}

void AdmobMediationController::InitRewardVideoAd(AdAction closed, AdAction loaded, AdAction loadFailed,
                                                 AdAction started) {
    AdsMediationController::InitRewardVideoAd(closed, loaded, loadFailed, started);
    Log::Info("Init Reward Video");
    RequestRewardVideoAd();
}

void AdmobMediationController::RequestRewardVideoAd() {
    DestroyRewardedAd();
    const std::string unitID = GetRewardedAdID();
    Log::Info("RewardedVideoAd ADMOB Reloaded ID {}", unitID);
    // An empty ID is treated like a failed load without asking the network, so the caller still
    // gets its failure callback and the ID is still changed.
    if (unitID.empty()) return OnRewardedLoadFailed();
    Load(AdFormat::Rewarded, unitID, {}, &AdmobMediationController::OnRewardedLoadDone);
}

void AdmobMediationController::OnRewardedLoadDone(Ad ad, const LoadError& error) {
    if (error) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", error->message);
        Log::Info("RewardedVideoAd ADMOB Load Fail");
        return OnRewardedLoadFailed();
    }
    m_RewardVideoAds = ad;
    ad->opened.Connect(this, Relay(m_RewardedVideoShowStartCallback, "Opened video success"));
    ad->failedToPresent.Connect(this, [this](const AdError& showError) {
        Log::Warning("RewardedVideoAd ADMOB Show Fail {}", showError.message);
        RunIfSet(m_RewardedVideoShowFailCallback);
    });
    // Goes to a method of its own because closing also decides whether the reward is paid on
    // iPhone.
    ad->closed.Connect(this, &AdmobMediationController::OnRewardedClosed);
    Report(m_RewardedVideoLoadSuccessCallback, "RewardedVideoAd ADMOB Load Success");
    m_AdmobAdSetup.rewardedAdUnitID.Refresh();
}

// The common end of both failures: an empty unit ID and an error from the network.
void AdmobMediationController::OnRewardedLoadFailed() {
    RunIfSet(m_RewardedVideoLoadFailedCallback);
    m_AdmobAdSetup.rewardedAdUnitID.ChangeID();
}

void AdmobMediationController::ShowRewardVideoAd(AdAction earned, AdAction showFailed) {
    AdsMediationController::ShowRewardVideoAd(earned, showFailed);
    // The callbacks have been passed to the base class by now, but without a loaded video nothing
    // is shown.
    if (!IsRewardVideoLoaded()) return;
    Log::Info("RewardedVideoAd ADMOB Show");
    // Reset for each showing, or a reward earned in an earlier video would also pay for this one
    // when it is closed early.
    m_IsWatchSuccess = false;
    m_RewardVideoAds->Show(WhileAlive(this, [this] { OnRewardEarned(); }));
}

// The flag is set on every platform, but the reward is queued here only where it is not held back
// until closing. On an iPhone, OnRewardedClosed reads the flag and pays instead, so one showing
// pays through one of the two paths and not both.
void AdmobMediationController::OnRewardEarned() {
    Log::Info("RewardedVideoAd ADMOB Rewarded");
    m_IsWatchSuccess = true;
    // Queued for the next frame instead of run inside the network's own callback.
    if (!PaysOnClose()) SDK::EventManager::AddEventNextFrame(m_RewardedVideoEarnSuccessCallback);
}

void AdmobMediationController::OnRewardedClosed() {
    // Queued ahead of the close callback. A video closed early leaves the flag false, so on an
    // iPhone only the close callback is queued; on other platforms any reward was queued when it
    // was earned.
    if (PaysOnClose() && m_IsWatchSuccess) SDK::EventManager::AddEventNextFrame(m_RewardedVideoEarnSuccessCallback);
    SDK::EventManager::AddEventNextFrame(m_RewardedVideoCloseCallback);
}

void AdmobMediationController::DestroyRewardedAd() {
    Discard(m_RewardVideoAds, "Destroying rewarded ad.");
}

void AdmobMediationController::InitRMecAds(AdAction loaded, AdAction loadFailed, AdAction clicked, AdAction expanded,
                                           AdAction collapsed) {
    AdsMediationController::InitRMecAds(loaded, loadFailed, clicked, expanded, collapsed);
    Log::Info("Init Admob MREC");
    RequestMRECAds();
}

void AdmobMediationController::ShowMRecAds() {
    if (m_MRECAds) m_MRECAds->Show();
}

void AdmobMediationController::HideMRecAds() {
    if (m_MRECAds) m_MRECAds->Hide();
}

void AdmobMediationController::CreateMRECAdsView() {
    Log::Info("Creating MREC view");
    Discard(m_MRECAds, "Destroying MREC Ad.");
    // The rectangle takes its position from the same member as the banner, so changing that
    // affects both when they are next created.
    m_MRECAds = Sdk().CreateView(AdFormat::Rectangle, m_AdmobAdSetup.mrecAdUnitID.ID(), m_BannerPosition);
    m_MRECAds->loaded.Connect(this, Relay(m_MRecAdLoadedCallback, "Admob MREC Ads Loaded"));
    m_MRECAds->loadFailed.Connect(this, [this](const AdError& error) {
        Log::Info("Admob MREC Ads Failed to load the ad. (reason: {})", error.message);
        RunIfSet(m_MRecAdLoadFailCallback);
    });
    m_MRECAds->opened.Connect(this, Relay(m_MRecAdExpandedCallback, "Admob MREC Ads Opened"));
    m_MRECAds->closed.Connect(this, Relay(m_MRecAdCollapsedCallback, "Admob MREC Ads Closed"));
}

void AdmobMediationController::RequestMRECAds() {
    // Works as for the banner: one view is created on the first request and reused by the later
    // ones.
    if (!m_MRECAds) CreateMRECAdsView();
    m_MRECAds->LoadAd({.keywords = {requestKeyword}});
}

void AdmobMediationController::InitAppOpenAds(AdAction loaded, AdAction loadFailed, AdAction closed, AdAction displayed,
                                              AdAction failedToDisplay) {
    Log::Info("Init Admob App Open Ads");
    AdsMediationController::InitAppOpenAds(loaded, loadFailed, closed, displayed, failedToDisplay);
    RequestAppOpenAds();
}

void AdmobMediationController::ShowAppOpenAds() {
    if (IsAppOpenAdsLoaded()) m_AppOpenAd->Show();
}

void AdmobMediationController::RequestAppOpenAds() {
    Log::Info("Request Admob App Open Ads");
    // No log line is passed, so this discard is silent, unlike those of the other formats.
    Discard(m_AppOpenAd);
    Load(AdFormat::AppOpen, m_AdmobAdSetup.appOpenAdUnitID.ID(), {}, &AdmobMediationController::OnAppOpenLoadDone);
}

void AdmobMediationController::OnAppOpenLoadDone(Ad ad, const LoadError& error) {
    if (error) {
        Log::Info("Admob AppOpenAd Failed to load the ad. (reason: {})", error->message);
        RunIfSet(m_AppOpenAdLoadFailedCallback);
        // Changed after the failure, so that a later request reads the ID anew from the setup.
        return m_AdmobAdSetup.appOpenAdUnitID.ChangeID();
    }
    Log::Info("Admob AppOpenAds Loaded");
    m_AppOpenAd = ad;
    // An app open ad can be shown only once, so it is dropped on closing. That happens before the
    // callback, which may then request the next ad without finding the used one still held.
    ad->closed.Connect(this, [this] {
        m_AppOpenAd = nullptr;
        Report(m_AppOpenAdClosedCallback, "Admob AppOpenAds Dismissed");
    });
    ad->failedToPresent.Connect(this, [this](const AdError& showError) {
        Log::Info("Admob AppOpenAd Failed to present the ad (reason: {})", showError.message);
        // An ad that could not be presented is dropped as well, again before the game hears of it.
        m_AppOpenAd = nullptr;
        RunIfSet(m_AppOpenAdFailedToDisplayCallback);
    });
    ad->opened.Connect(this, Relay(m_AppOpenAdDisplayedCallback, "Admob AppOpenAds opened"));
    ad->impressionRecorded.Connect(this, [] { Log::Info("Admob AppOpenAds Recorded Impression"); });
    ad->paid.Connect(this, [](const platform::AdValue& value) {
        // AdMob gives the value in millionths of the currency unit, so 2500 stands for 0.0025.
        Log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.micros);
    });
    RunIfSet(m_AppOpenAdLoadedCallback);
}

}  // namespace velliora
