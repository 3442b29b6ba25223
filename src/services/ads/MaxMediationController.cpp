/*
 * Connects the ad policy to the MAX SDK. Init starts the SDK, and its ready event calls back into
 * AdsManager. Each ad type's setup stores the policy's handlers in the base class and subscribes
 * to the SDK's events for that format; the full-screen types then request their first ad. From
 * then on the policy's calls go to the SDK with the matching ad unit, and SDK events come back
 * through the stored handlers. Rewarded ads take a longer path, because the reward and the closing
 * are separate events that share m_IsWatchSuccess and the earned handler.
 */
#include "services/ads/MaxMediationController.h"

#include <utility>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "platform/Services.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/ImpressionData.h"
#include "services/bus/EventManager.h"

namespace velliora {
namespace {

using platform::AdError;
using platform::AdEvents;
using platform::AdFormat;

platform::AdMediator& Sdk() {
    return platform::Services::Get().GetAdMediator();
}

void LogShowFailure(const char* event, const AdError& error) {
    Log::Warning("I got {}, code :  {}, description : {}", event, EnumName(error.code), error.message);
}

}  // namespace

void MaxMediationController::Init() {
    // The flag is set in the same step as it is read, so a second call neither connects again nor
    // restarts the SDK.
    if (std::exchange(IsInited, true)) return;
    Log::Info("MyAppStart Start called");
    // Connected before Initialize, so that the ready event finds its listener. AdsManager must
    // have its instance by the time the event fires.
    Sdk().initialized.Connect(this, [] {
        Log::Info("MAX SDK Initialized");
        AdsManager::Instance->InitAdsType(AdsMediationType::MAX);
    });
    Sdk().SetSdkKey(m_MaxAdConfig.sdkKey.ID());
    Sdk().Initialize();
}

// Gives a format its revenue listener and returns the same event set, so that the caller can add
// its own listeners. The ad type is captured here because the SDK's revenue event does not carry
// it.
AdEvents& MaxMediationController::Subscribe(AdsType adsType, AdFormat format) {
    AdEvents& events = Sdk().Events(format);
    events.revenuePaid.Connect(this, [this, adsType](const platform::AdInfo& info) {
        OnAdRevenuePaidEvent(adsType, info.adUnitIdentifier, info);
    });
    return events;
}

void MaxMediationController::OnAdRevenuePaidEvent(AdsType adsType, const std::string& /*unitID*/,
                                                  const platform::AdInfo& info) {
    if (!m_AdRevenuePaidCallback) return;
    // The record is a temporary that ends with this call, so a callback has to copy whatever it
    // wants to keep. The unit is taken from the ad info, which makes the separate parameter
    // unnecessary.
    m_AdRevenuePaidCallback({
        .ad_platform = "AppLovin",
        .ad_source = info.networkName,
        .ad_unit_name = info.adUnitIdentifier,
        .ad_format = info.adFormat,
        .ad_revenue = info.revenue,
        .ad_currency = "USD",
        .ad_type = adsType,
    });
}

void MaxMediationController::InitBannerAds(AdAction loaded, AdAction loadFailed, AdAction collapsed,
                                           AdAction expanded) {
    // The members are filled before any listener is connected, so an event cannot meet an empty
    // handler that is about to be set.
    AdsMediationController::InitBannerAds(loaded, loadFailed, collapsed, expanded);
    const std::string& unitID = m_MaxAdConfig.bannerAdUnitID.ID();
    Log::Info("Banner MAX Init ID = {}", unitID);
    Sdk().CreateView(AdFormat::Banner, unitID, platform::AdPosition::Bottom);
    Sdk().SetViewBackground(AdFormat::Banner, unitID, Color::Hex(0x000000));

    AdEvents& events = Subscribe(AdsType::BANNER, AdFormat::Banner);
    events.loaded.Connect(this, [this] {
        Report(m_BannerAdLoadedSuccessCallback, "MAX Mediation Banner Loaded Success");
        m_IsBannerLoaded = true;
    });
    events.loadFailed.Connect(this, [this](const AdError&) {
        Report(m_BannerAdLoadedFailCallback, "MAX Mediation Banner Loaded Fail");
        m_IsBannerLoaded = false;
    });
    events.clicked.Connect(this, [] { Log::Info("MAX Mediation Banner Clicked"); });
    // Relay holds a reference to the member, not a copy of its action. A handler stored later is
    // therefore picked up without connecting again.
    events.collapsed.Connect(this, Relay(m_BannerAdsCollapsedCallback, "MAX Mediation Banner Collapsed"));
    events.expanded.Connect(this, Relay(m_BannerAdsExpandedCallback, "MAX Mediation Banner Expanded"));
}

// Changes the visibility of the view that InitBannerAds created, so that setup has to come first.
void MaxMediationController::ShowBannerAds() {
    Log::Info("MAX Mediation Banner Call Show");
    Sdk().ShowView(AdFormat::Banner, m_MaxAdConfig.bannerAdUnitID.ID());
}

void MaxMediationController::HideBannerAds() {
    Log::Info("MAX Mediation Banner Call Hide");
    Sdk().HideView(AdFormat::Banner, m_MaxAdConfig.bannerAdUnitID.ID());
}

void MaxMediationController::InitInterstitialAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction shown,
                                                AdAction showFailed) {
    AdsMediationController::InitInterstitialAd(closed, loaded, loadFailed, shown, showFailed);
    Log::Info("Init MAX Interstitial");
    AdEvents& events = Subscribe(AdsType::INTERSTITIAL, AdFormat::Interstitial);
    events.loaded.Connect(this, Relay(m_InterstitialAdLoadSuccessCallback, "Load MAX Interstitial Success"));
    events.loadFailed.Connect(this, Relay(m_InterstitialAdLoadFailCallback, "Load MAX Interstitial Fail"));
    // Relay drops the event's arguments, so a listener of its own is needed to log the error.
    events.displayFailed.Connect(this, [this](const AdError& error) {
        LogShowFailure("InterstitialAdShowFailedEvent", error);
        RunIfSet(m_InterstitialAdShowFailCallback);
    });
    events.hidden.Connect(this, Relay(m_InterstitialAdCloseCallback, "Interstitial dismissed"));
    events.displayed.Connect(this, Relay(m_InterstitialAdShowSuccessCallback, "I got InterstitialAdShowSuccee"));
    // The first load starts after the listeners are connected, so its result reaches the policy.
    RequestInterstitialAd();
}

// Does not check that an ad is ready; AdsManager::ShowInterstitial asks IsInterstitialLoaded
// beforehand.
void MaxMediationController::ShowInterstitialAd() {
    Log::Info("Show MAX Interstitial");
    Sdk().ShowAd(AdFormat::Interstitial, m_MaxAdConfig.interstitialAdUnitID.ID());
}

void MaxMediationController::RequestInterstitialAd() {
    Log::Info("Request MAX Interstitial");
    Sdk().LoadAd(AdFormat::Interstitial, m_MaxAdConfig.interstitialAdUnitID.ID());
}

bool MaxMediationController::IsInterstitialLoaded() const {
    return Sdk().IsAdReady(AdFormat::Interstitial, m_MaxAdConfig.interstitialAdUnitID.ID());
}

void MaxMediationController::InitRewardVideoAd(AdAction closed, AdAction loaded, AdAction loadFailed,
                                               AdAction started) {
    AdsMediationController::InitRewardVideoAd(closed, loaded, loadFailed, started);
    Log::Info("Init MAX RewardedVideoAd");
    AdEvents& events = Subscribe(AdsType::REWARDED, AdFormat::Rewarded);
    events.displayed.Connect(this, Relay(m_RewardedVideoShowStartCallback, "I got RewardedVideoAdStartedEvent"));
    // Runs the failure handler given to the latest ShowRewardVideoAd call, since the member is
    // read when the event comes.
    events.displayFailed.Connect(this, [this](const AdError& error) {
        LogShowFailure("RewardedVideoAdShowFailedEvent", error);
        RunIfSet(m_RewardedVideoShowFailCallback);
    });
    events.clicked.Connect(this, [] { Log::Info("I got RewardedVideoAdClickedEvent"); });
    events.receivedReward.Connect(this, &MaxMediationController::OnRewardReceived);
    events.hidden.Connect(this, &MaxMediationController::OnRewardedHidden);
    events.loaded.Connect(this, Relay(m_RewardedVideoLoadSuccessCallback, "RewardedVideoAd MAX Loaded Success"));
    events.loadFailed.Connect(this, Relay(m_RewardedVideoLoadFailedCallback, "RewardedVideoAd MAX Loaded Fail"));
    RequestRewardVideoAd();
}

void MaxMediationController::RequestRewardVideoAd() {
    Log::Info("Request MAX RewardedVideoAd");
    Sdk().LoadAd(AdFormat::Rewarded, m_MaxAdConfig.rewardedAdUnitID.ID());
}

void MaxMediationController::ShowRewardVideoAd(AdAction earned, AdAction showFailed) {
    AdsMediationController::ShowRewardVideoAd(earned, showFailed);
    // Clears the result of the showing before. Without this, a player who earned one reward and
    // then closed the next ad early would still count as having watched it, and OnRewardedHidden
    // would pay the new handler. The reset has to come before ShowAd.
    m_IsWatchSuccess = false;
    Sdk().ShowAd(AdFormat::Rewarded, m_MaxAdConfig.rewardedAdUnitID.ID());
}

bool MaxMediationController::IsRewardVideoLoaded() const {
    return Sdk().IsAdReady(AdFormat::Rewarded, m_MaxAdConfig.rewardedAdUnitID.ID());
}

// The handler is taken as it is delivered, so one showing pays once. Away from phones it waits for the ad to close.
void MaxMediationController::OnRewardReceived() {
    Log::Info("I got RewardedVideoAdRewardedEvent");
    // Set ahead of the early return, because on desktop OnRewardedHidden relies on it to deliver
    // the reward.
    m_IsWatchSuccess = true;
    if (!m_RewardedVideoEarnSuccessCallback || Device::Platform() == DevicePlatform::Desktop) return;
    Log::Info("Watch video Success Callback!");
    // Emptying the member is what stops a second payment: a repeated reward event returns at the
    // check above, and OnRewardedHidden finds no handler left.
    const AdAction earned = std::exchange(m_RewardedVideoEarnSuccessCallback, {});
    // On iPhone the handler waits for the next frame; other platforms that get this far run it at
    // once.
    Device::Platform() == DevicePlatform::IPhone ? SDK::EventManager::AddEventNextFrame(earned) : earned();
}

void MaxMediationController::OnRewardedHidden() {
    Log::Info("I got RewardedVideoAdClosedEvent");
    // On desktop this is where the reward is paid: the reward event left the handler in place, and
    // it is queued here for the next frame, so the close handler runs before it. If the ad closes
    // without a reward event, the flag is false and the handler stays stored, so a reward event
    // that arrives late on a phone can still deliver it.
    if (m_IsWatchSuccess) SDK::EventManager::AddEventNextFrame(std::exchange(m_RewardedVideoEarnSuccessCallback, {}));
    RunIfSet(m_RewardedVideoCloseCallback);
}

void MaxMediationController::RewardedVideoAdEndedEvent() {
    Log::Info("I got RewardedVideoAdEndedEvent");
    m_IsWatchSuccess = true;
}

void MaxMediationController::InitRMecAds(AdAction loaded, AdAction loadFailed, AdAction clicked, AdAction expanded,
                                         AdAction collapsed) {
    AdsMediationController::InitRMecAds(loaded, loadFailed, clicked, expanded, collapsed);
    Log::Info("MAX Start Init MREC");
    AdEvents& events = Subscribe(AdsType::MREC, AdFormat::Rectangle);
    // The flag changes before the handler runs, so a handler that asks for the loaded state gets
    // the new answer.
    events.loaded.Connect(this, [this] {
        m_IsMRecLoaded = true;
        Report(m_MRecAdLoadedCallback, "MAX Mediation MREC Loaded Success");
    });
    events.loadFailed.Connect(this, [this](const AdError&) {
        m_IsMRecLoaded = false;
        Report(m_MRecAdLoadFailCallback, "MAX Mediation MREC Loaded Fail");
    });
    // With no line given, these three events run their handlers without logging.
    events.clicked.Connect(this, Relay(m_MRecAdClickedCallback));
    events.expanded.Connect(this, Relay(m_MRecAdExpandedCallback));
    events.collapsed.Connect(this, Relay(m_MRecAdCollapsedCallback));
    // The view is created after the listeners are connected, so they are ready for its first load
    // result.
    Sdk().CreateView(AdFormat::Rectangle, m_MaxAdConfig.mrecAdUnitID.ID(), platform::AdPosition::Bottom);
}

void MaxMediationController::ShowMRecAds() {
    Sdk().ShowView(AdFormat::Rectangle, m_MaxAdConfig.mrecAdUnitID.ID());
}

void MaxMediationController::HideMRecAds() {
    Sdk().HideView(AdFormat::Rectangle, m_MaxAdConfig.mrecAdUnitID.ID());
}

// Follows the same order as the other full-screen types: store, connect, request. The display
// failure goes through Relay, so the error's details are not logged.
void MaxMediationController::InitAppOpenAds(AdAction loaded, AdAction loadFailed, AdAction closed, AdAction displayed,
                                            AdAction failedToDisplay) {
    AdsMediationController::InitAppOpenAds(loaded, loadFailed, closed, displayed, failedToDisplay);
    AdEvents& events = Subscribe(AdsType::APP_OPEN, AdFormat::AppOpen);
    events.loaded.Connect(this, Relay(m_AppOpenAdLoadedCallback, "MAX Mediation App Open Ads Loaded Success"));
    events.loadFailed.Connect(this, Relay(m_AppOpenAdLoadFailedCallback, "MAX Mediation App Open Ads Loaded Fail"));
    events.hidden.Connect(this, Relay(m_AppOpenAdClosedCallback, "MAX Mediation App Open Ads Hidden"));
    events.displayed.Connect(this, Relay(m_AppOpenAdDisplayedCallback, "MAX Mediation App Open Ads Displayed"));
    events.displayFailed.Connect(
        this, Relay(m_AppOpenAdFailedToDisplayCallback, "MAX Mediation App Open Ads Displayed Fail"));
    RequestAppOpenAds();
}

// Readiness is not checked here, so a caller should ask IsAppOpenAdsLoaded first.
void MaxMediationController::ShowAppOpenAds() {
    Sdk().ShowAd(AdFormat::AppOpen, m_MaxAdConfig.appOpenAdUnitID.ID());
}

void MaxMediationController::RequestAppOpenAds() {
    Sdk().LoadAd(AdFormat::AppOpen, m_MaxAdConfig.appOpenAdUnitID.ID());
}

// Asks the SDK afresh on each call, with no flag of its own that could fall out of step.
bool MaxMediationController::IsAppOpenAdsLoaded() const {
    return Sdk().IsAdReady(AdFormat::AppOpen, m_MaxAdConfig.appOpenAdUnitID.ID());
}

}  // namespace velliora
