/*
 * Keeps the handlers that the ad policy hands to a back end, one member for each event, and runs
 * them on request. A back end with an SDK calls these versions from its overrides and then ties
 * its SDK events to the members. Most handlers are set once at setup, but those for an earned
 * reward and a failed rewarded showing are replaced with each showing.
 */
#include "services/ads/AdsMediationController.h"

#include "engine/core/Log.h"

namespace velliora {

void AdsMediationController::InitBannerAds(AdAction loaded, AdAction loadFailed, AdAction collapsed,
                                           AdAction expanded) {
    m_BannerAdLoadedSuccessCallback = std::move(loaded);
    m_BannerAdLoadedFailCallback = std::move(loadFailed);
    m_BannerAdsCollapsedCallback = std::move(collapsed);
    m_BannerAdsExpandedCallback = std::move(expanded);
}

void AdsMediationController::InitInterstitialAd(AdAction closed, AdAction loaded, AdAction loadFailed, AdAction shown,
                                                AdAction showFailed) {
    m_InterstitialAdCloseCallback = std::move(closed);
    m_InterstitialAdLoadSuccessCallback = std::move(loaded);
    m_InterstitialAdLoadFailCallback = std::move(loadFailed);
    m_InterstitialAdShowSuccessCallback = std::move(shown);
    m_InterstitialAdShowFailCallback = std::move(showFailed);
}

void AdsMediationController::InitRewardVideoAd(AdAction closed, AdAction loaded, AdAction loadFailed,
                                               AdAction started) {
    m_RewardedVideoCloseCallback = std::move(closed);
    m_RewardedVideoLoadSuccessCallback = std::move(loaded);
    m_RewardedVideoLoadFailedCallback = std::move(loadFailed);
    m_RewardedVideoShowStartCallback = std::move(started);
}

// Shows nothing by itself. An override should store the handlers through this call before it
// starts the ad, or events of the new showing would reach the handlers of the previous one.
void AdsMediationController::ShowRewardVideoAd(AdAction earned, AdAction showFailed) {
    m_RewardedVideoEarnSuccessCallback = std::move(earned);
    m_RewardedVideoShowFailCallback = std::move(showFailed);
}

void AdsMediationController::InitRMecAds(AdAction loaded, AdAction loadFailed, AdAction clicked, AdAction expanded,
                                         AdAction collapsed) {
    m_MRecAdLoadedCallback = std::move(loaded);
    m_MRecAdLoadFailCallback = std::move(loadFailed);
    m_MRecAdClickedCallback = std::move(clicked);
    m_MRecAdExpandedCallback = std::move(expanded);
    m_MRecAdCollapsedCallback = std::move(collapsed);
}

void AdsMediationController::InitAppOpenAds(AdAction loaded, AdAction loadFailed, AdAction closed, AdAction displayed,
                                            AdAction failedToDisplay) {
    m_AppOpenAdLoadedCallback = std::move(loaded);
    m_AppOpenAdLoadFailedCallback = std::move(loadFailed);
    m_AppOpenAdClosedCallback = std::move(closed);
    m_AppOpenAdDisplayedCallback = std::move(displayed);
    m_AppOpenAdFailedToDisplayCallback = std::move(failedToDisplay);
}

// The handler may be a reference to a member that the action itself replaces while it runs;
// RunIfSet works on a copy, so that does no harm. A null line logs nothing.
void AdsMediationController::Report(const AdAction& handler, const char* line) {
    if (line) Log::Info("{}", line);
    RunIfSet(handler);
}

}  // namespace velliora
