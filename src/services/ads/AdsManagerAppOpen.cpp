// The ad policy's app-open ads. They share no state with AppOpenAdsManager's.
#include "engine/scene/Scripting.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsMediationController.h"
#include "services/ads/AppOpenRemoteValues.h"

namespace velliora {
namespace {

constexpr float kLookIntervalSeconds = 0.5f;
// With half a second between looks, the six fall at 0, 0.5, 1, 1.5, 2 and 2.5 seconds after remote
// values are in. An ad that loads later is not shown as the first one.
constexpr int kLooksForFirstAd = 6;

// A moment still at DateTime::Min() gives an enormous span, so before the first app-open ad has
// closed the spacing test in IsActiveAppOpenAds passes.
double SecondsSince(DateTime moment) {
    return (DateTime::Now() - moment).TotalSeconds();
}

}  // namespace

void AdsManager::SetupAppOpenAds(AdsMediationController& controller) {
    controller.InitAppOpenAds(
        Handler(&AdsManager::OnAppOpenAdLoadedEvent), Handler(&AdsManager::OnAppOpenAdLoadFailedEvent),
        Handler(&AdsManager::OnAppOpenAdClosedEvent), Handler(&AdsManager::OnAppOpenAdDisplayedEvent),
        Handler(&AdsManager::OnAppOpenAdFailedToDisplayEvent));
}

void AdsManager::UpdateAOARemoteConfig() {
    const auto values = AppOpenRemoteValues::Read();
    m_IsActiveAoaByRemoteConfig = values.isActive;
    m_IsActiveShowAdsFirstTime = values.showsFirstTime;
    m_AoaTimeBetweenShow = values.secondsBetweenAds;
    m_AoaPauseTimeNeedToShowAds = values.secondsAwayNeeded;
}

void AdsManager::ShowAdsFirstTime() {
    Log::Info("---------------------------------Show Ads Fisrt Time--------------------------");
    Start(ShowOnceLoaded());
}

// Runs as a coroutine, so the game goes on between looks. The wait for remote values has no limit;
// only the looks after it are counted.
Routine AdsManager::ShowOnceLoaded() {
    while (!m_IsUpdateRemoteConfigSuccess) co_await Seconds(kLookIntervalSeconds);
    if (!m_IsActiveAoaByRemoteConfig || !m_IsActiveShowAdsFirstTime) co_return;

    for (int look = 0; look < kLooksForFirstAd && !m_IsDoneShowAdsFirstTime; ++look) {
        if (IsAppOpenAdsLoaded()) {
            // Skips IsActiveAppOpenAds, so neither IsShowingAds nor the time since the last close
            // holds back this first ad.
            ForceShowAppOpenAds();
            m_IsDoneShowAdsFirstTime = true;
            Log::Info("Show App Open Ads First Time");
            co_return;
        }
        co_await Seconds(kLookIntervalSeconds);
    }
}

void AdsManager::OnPause(bool paused) {
    Log::Info("Paused={} Remote= {} AdsConfig={} Time={:.0f} Need={}", paused, m_IsActiveAoaByRemoteConfig,
              m_AppOpenAdsConfig.isActive, SecondsSince(m_StartPauseTime), m_AoaPauseTimeNeedToShowAds);
    // Also guards the pausing half: while app-open ads are off, the start of a pause is not
    // recorded.
    if (!m_IsActiveAoaByRemoteConfig || !m_AppOpenAdsConfig.isActive) return;
    if (paused) {
        m_StartPauseTime = DateTime::Now();
    } else if (SecondsSince(m_StartPauseTime) > m_AoaPauseTimeNeedToShowAds) {
        ShowAppOpenAds();
    }
}

bool AdsManager::IsAppOpenAdsReady() const {
    if (!GetSelectedMediation(AdsType::APP_OPEN)) return false;
    Log::Info("Status {} Remote= {} AdsConfig={} Time={:.0f} Need={} IsShowingAds={} Close Time={:.0f} Need={}",
              IsAppOpenAdsLoaded(), m_IsActiveAoaByRemoteConfig, m_AppOpenAdsConfig.isActive,
              SecondsSince(m_StartPauseTime), m_AoaPauseTimeNeedToShowAds, IsShowingAds, SecondsSince(m_CloseAdsTime),
              m_AoaTimeBetweenShow);
    return IsActiveAppOpenAds() && IsAppOpenAdsLoaded();
}

bool AdsManager::IsActiveAppOpenAds() const {
    // Here the limit itself is enough: with 30 seconds between ads, one may show at exactly 30.
    // The start value 0 sets no gap.
    return m_IsActiveAoaByRemoteConfig && !IsShowingAds && SecondsSince(m_CloseAdsTime) >= m_AoaTimeBetweenShow;
}

bool AdsManager::IsAppOpenAdsLoaded() const {
    return Ask(AdsType::APP_OPEN, &AdsMediationController::IsAppOpenAdsLoaded);
}

void AdsManager::RequestAppOpenAds() {
    Tell(AdsType::APP_OPEN, &AdsMediationController::RequestAppOpenAds);
}

void AdsManager::ShowAppOpenAds() {
    if (IsAppOpenAdsReady()) ForceShowAppOpenAds();
}

void AdsManager::ForceShowAppOpenAds() {
    if (IsAppOpenAdsLoaded()) Tell(AdsType::APP_OPEN, &AdsMediationController::ShowAppOpenAds);
}

void AdsManager::OnAppOpenAdLoadedEvent() {
    Log::Info("AdsManager AOA Loaded");
}

void AdsManager::OnAppOpenAdLoadFailedEvent() {
    Log::Info("AdsManager AOA Load Fail");
}

void AdsManager::OnAppOpenAdClosedEvent() {
    Log::Info("AdsManager Closed app open ad");
    IsShowingAds = false;
    // The gap before the next ad is measured from closing, not from display. The request that
    // follows replaces the ad just used, so that one can be ready for the next return to the game.
    m_CloseAdsTime = DateTime::Now();
    RequestAppOpenAds();
}

void AdsManager::OnAppOpenAdDisplayedEvent() {
    Log::Info("AdsManager Displayed app open ad");
    // While this is set, a resume cannot bring a second app-open ad over the one on screen.
    IsShowingAds = true;
}

void AdsManager::OnAppOpenAdFailedToDisplayEvent() {
    Log::Info("AdsManager Failed to display app open ad");
    // Left set, the flag would keep IsActiveAppOpenAds false. m_CloseAdsTime is not touched, so a
    // failed display does not start the gap between ads.
    IsShowingAds = false;
}

}  // namespace velliora
