// The ad policy's interstitial and rewarded ads.
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsMediationController.h"
#include "services/analytics/TovelAnalyticsManager.h"

namespace velliora {
namespace {

// Holds 0 or 1, where 1 means that the player has had an interstitial in place of a rewarded ad,
// the opposite of what the string suggests.
constexpr const char* kHasSeenInterspersedKey = "FirstTimeShowInterstitial";
/// The cap for a player who has never had an interstitial in place of a rewarded ad.
constexpr double kNewcomerCapSeconds = 450;

TovelAnalyticsManager& Analytics() {
    return *TovelAnalyticsManager::instance;
}

}  // namespace

// The handlers go by position: closed, loaded, load failed, shown, show failed. They share one
// type, so the compiler accepts them in a wrong order.
void AdsManager::SetupInterstitial(AdsMediationController& controller) {
    controller.InitInterstitialAd(
        Handler(&AdsManager::OnInterstitialAdClosed), Handler(&AdsManager::OnInterstitialAdSuccessToLoad),
        Handler(&AdsManager::OnInterstitialAdFailedToLoad), Handler(&AdsManager::OnInterstitialAdShowSuccess),
        Handler(&AdsManager::OnInterstitialAdShowFail));
}

// While the cap runs, a call without isSkipCapping returns before it stores anything, so the
// callbacks of an earlier ad stay in place. Past the cap, the close callback is stored and the
// click tracked even if no ad is loaded.
void AdsManager::ShowInterstitial(AdAction closedCallback, AdAction showSuccessCallback, bool isTracking,
                                  bool isSkipCapping) {
    if (!isSkipCapping && m_InterstitialCappingAdsCooldown > 0) return;
    m_InterstitialAdCloseCallback = std::move(closedCallback);
    if (isTracking) Analytics().TrackAdsInterstitial_ClickOnButton();
    if (IsInterstitialAdLoaded()) ShowSelectedInterstitialAd(std::move(showSuccessCallback));
}

bool AdsManager::IsInterstitialAdLoaded() const {
    return Ask(AdsType::INTERSTITIAL, &AdsMediationController::IsInterstitialLoaded);
}

bool AdsManager::IsReadyToShowInterstitial() const {
    return IsInterstitialAdLoaded() && m_InterstitialCappingAdsCooldown <= 0;
}

void AdsManager::RequestInterstitial() {
    if (!IsInterstitialAdLoaded()) Tell(AdsType::INTERSTITIAL, &AdsMediationController::RequestInterstitialAd);
}

void AdsManager::ShowSelectedInterstitialAd(AdAction showSuccessCallback) {
    m_InterstitialAdShowSuccessCallback = std::move(showSuccessCallback);
    Tell(AdsType::INTERSTITIAL, &AdsMediationController::ShowInterstitialAd);
}

// Starts the cooldown over at full length. A player whose marker is still 0 gets 450 seconds,
// seven and a half minutes; with the marker at 1 the configured maximum applies.
void AdsManager::ResetAdsInterstitialCappingTime() {
    m_InterstitialCappingAdsCooldown =
        IsFirstTimeShowInterstitial() ? kNewcomerCapSeconds : m_MaxInterstitialCappingTimeDay1;
}

bool AdsManager::IsFirstTimeShowInterstitial() const {
    return Settings::GetInt(kHasSeenInterspersedKey) == 0;
}

void AdsManager::MarkFirstTimeShowingInterstitial(bool hasShown) {
    Settings::SetInt(kHasSeenInterspersedKey, hasShown ? 1 : 0);
}

void AdsManager::OnInterstitialAdSuccessToLoad() {
    m_InterstitialAdsConfig.RefreshLoadAds();
    Analytics().TrackAdsInterstitial_LoadedSuccess();
}

void AdsManager::OnInterstitialAdFailedToLoad() {
    ResetAdsLoadingCooldown();
}

// The caller's callback runs when the ad comes on screen, not when it closes. An interstitial that
// replaces a rewarded ad grants its reward here.
void AdsManager::OnInterstitialAdShowSuccess() {
    RunIfSet(m_InterstitialAdShowSuccessCallback);
    Analytics().TrackAdsInterstitial_ShowSuccess();
    MarkShowingAds(true);
}

void AdsManager::OnInterstitialAdShowFail() {
    m_InterstitialAdsConfig.MarkReloadFail();
    Analytics().TrackAdsInterstitial_ShowFail();
}

// The cooldown restarts before the caller's callback runs, so a callback that asks for another
// interstitial without isSkipCapping meets the new cap.
void AdsManager::OnInterstitialAdClosed() {
    RequestInterstitial();
    ResetAdsInterstitialCappingTime();
    RunIfSet(m_InterstitialAdCloseCallback);
    MarkShowingAds(false);
}

// The handlers for an earned reward and a failed showing are absent here, because ShowRewardVideo
// passes them along with the showing itself.
void AdsManager::SetupRewardVideo(AdsMediationController& controller) {
    controller.InitRewardVideoAd(Handler(&AdsManager::OnRewardVideoClosed),
                                 Handler(&AdsManager::OnRewardVideoLoadSuccess),
                                 Handler(&AdsManager::OnRewardVideoLoadFail), Handler(&AdsManager::OnRewardVideoStart));
}

void AdsManager::ShowRewardVideo(WatchVideoRewardType placement, AdAction grant, AdAction failure) {
    ShowRewardVideo(EnumName(placement), std::move(grant), std::move(failure));
}

void AdsManager::ShowRewardVideo(const std::string& placement, AdAction grant, AdAction failure) {
    // With cheat ads on, the reward is granted at once, with no ad, tracking or stored callback.
    if (IsCheatAds) return RunIfSet(grant);
    m_RewardedPlacement = placement;
    // Copied, not moved, because the lambda below still needs it.
    m_RewardedVideoEarnSuccessCallback = grant;
    m_RewardedVideoShowFailCallback = std::move(failure);

    if (m_IsActiveInterruptReward && IsReadyToShowRewardInterrupt() && IsInterstitialAdLoaded()) {
        // Runs as the interstitial appears. The marker is therefore set before the ad closes, and
        // the cooldown started by OnInterstitialAdClosed is no longer the newcomer's 450 seconds.
        const auto onShown = [this, grant] {
            RunIfSet(grant);
            ResetRewardInterruptCount();
            MarkFirstTimeShowingInterstitial(true);
        };
        // The cap must be skipped: with 200 seconds of cooldown left, ShowInterstitial would
        // otherwise return at its first line and the reward would not be granted.
        return ShowInterstitial({}, onShown, /*isTracking=*/false, /*isSkipCapping=*/true);
    }

    Analytics().TrackAdsReward_ClickOnButton();
    if (!IsRewardVideoLoaded()) return;
    GetSelectedMediation(AdsType::REWARDED)
        ->ShowRewardVideoAd(Handler(&AdsManager::OnRewardVideoEarnSuccess),
                            Handler(&AdsManager::OnRewardVideoShowFail));
}

bool AdsManager::IsRewardVideoLoaded() const {
    return Ask(AdsType::REWARDED, &AdsMediationController::IsRewardVideoLoaded);
}

void AdsManager::RequestRewardBasedVideo() {
    if (!IsRewardVideoLoaded()) Tell(AdsType::REWARDED, &AdsMediationController::RequestRewardVideoAd);
}

void AdsManager::OnRewardVideoStart() {
    Analytics().TrackAdsReward_StartShow();
    MarkShowingAds(true);
}

// A reward granted through the interstitial swap does not pass through here, so it adds nothing to
// the count and sends no completion event.
void AdsManager::OnRewardVideoEarnSuccess() {
    RunIfSet(m_RewardedVideoEarnSuccessCallback);
    m_RewardInterruptCountTime = SaturatingAdd(m_RewardInterruptCountTime, 1);
    Analytics().TrackAdsReward_ShowCompleted(m_RewardedPlacement);
}

void AdsManager::OnRewardVideoShowFail() {
    RunIfSet(m_RewardedVideoShowFailCallback);
    Analytics().TrackAdsReward_ShowFail();
}

// A rewarded ad restarts the interstitial cap as well, so a capped interstitial does not follow
// right behind it.
void AdsManager::OnRewardVideoClosed() {
    ResetAdsInterstitialCappingTime();
    RequestRewardBasedVideo();
    MarkShowingAds(false);
}

void AdsManager::OnRewardVideoLoadSuccess() {
    m_RewardVideoAdsConfig.RefreshLoadAds();
    Analytics().TrackAdsReward_LoadSuccess();
}

void AdsManager::OnRewardVideoLoadFail() {
    ResetAdsLoadingCooldown();
    m_RewardVideoAdsConfig.MarkReloadFail();
}

}  // namespace velliora
