/*
 * Loads one app-open ad at a time and shows it at the first-time event or when the player returns
 * to the game. The first frame starts the SDK, which leads to the first load; an ad that closes or
 * fails to present leads to the next. Attempts to show go through ShowAdIfAvailable, which checks
 * the ad, the time since the last one and three switches. Two of those switches are driven by
 * events from the SDK bus.
 */
#include "services/ads/AppOpenAdsManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Scripting.h"
#include "platform/Services.h"
#include "services/ads/AppOpenRemoteValues.h"
#include "services/bus/EventManager.h"

namespace velliora {
namespace {

// An ad loaded at 10:00 is no longer shown from 14:00 on.
constexpr double kAdLifetimeHours = 4;
constexpr float kLookIntervalSeconds = 0.5f;
constexpr float kActivationDelaySeconds = 2;

platform::AdNetwork& Sdk() {
    return platform::Services::Get().GetAdNetwork();
}

double SecondsSinceUtc(DateTime moment) {
    return (DateTime::UtcNow() - moment).TotalSeconds();
}

}  // namespace

void AppOpenAdsManager::OnCreate() {
    Scenes::Keep(node);
    m_Instance = this;
    SDK::EventManager::StartListening(SDK::kUpdateRemoteConfigs, this, [this] { UpdateRemoteConfigs(); });
    SDK::EventManager::StartListening(SDK::kShowAdsFirstTime, this, [this] { ShowAdsFirstTime(); });
    SDK::EventManager::StartListening(SDK::kDeactiveAOA, this, [this] { Deactivate(); });
    SDK::EventManager::StartListening(SDK::kActiveAOA, this, [this] { Activate(); });
    Sdk().appStateChanged.Connect(this, &AppOpenAdsManager::OnAppStateChanged);
}

void AppOpenAdsManager::OnFirstFrame() {
    Sdk().Initialize(WhileAlive(this, [this](const auto& /*adapters*/) { LoadAd(); }));
}

// The time away must exceed the limit: with the default of 15, an absence of 15 seconds shows
// nothing and one of 16 may.
void AppOpenAdsManager::OnPause(bool paused) {
    if (!IsSwitchedOn()) return;
    if (paused) {
        m_StartPauseTime = DateTime::UtcNow();
    } else if (SecondsSinceUtc(m_StartPauseTime) > m_AoaPauseTimeNeedToShowAds) {
        ShowAdIfAvailable();
    }
}

void AppOpenAdsManager::OnAppStateChanged(platform::AppState state) {
    Log::Info("App State changed to : {}", EnumName(state));
    if (state == platform::AppState::Foreground) ShowAdIfAvailable();
}

void AppOpenAdsManager::UpdateRemoteConfigs() {
    Log::Info("Update RemoteConfig");
    const auto values = AppOpenRemoteValues::Read();
    m_IsActiveByRemoteConfig = values.isActive;
    m_IsActiveShowAdsFirstTime = values.showsFirstTime;
    m_AoaTimeBetweenStep = values.secondsBetweenAds;
    m_AoaPauseTimeNeedToShowAds = values.secondsAwayNeeded;
    m_UpdateRemoteConfigSuccess = true;
}

void AppOpenAdsManager::ShowAdsFirstTime() {
    if (!IsSwitchedOn() || m_IsDoneShowAdsFirstTime || !m_IsActiveShowAdsFirstTime) return;
    Log::Info("---------------------------------Show Ads Fisrt Time--------------------------");
    Start(ShowOnceLoaded());
}

// Looks for a loaded ad twice a second. Once there is one, it makes a single attempt: the first
// showing counts as done even if ShowAdIfAvailable declines.
Routine AppOpenAdsManager::ShowOnceLoaded() {
    while (!m_Ad && m_UpdateRemoteConfigSuccess) co_await Seconds(kLookIntervalSeconds);
    // Several routines may be waiting if the event came more than once before an ad loaded; the
    // first to finish makes the others leave here.
    if (m_IsDoneShowAdsFirstTime) co_return;
    ShowAdIfAvailable();
    m_IsDoneShowAdsFirstTime = true;
    Log::Info("Show App Open Ads First Time");
}

void AppOpenAdsManager::Activate() {
    Log::Info("============= Active AOA ==============");
    // A repeated call starts the wait over. With calls at 0 and 1.5 seconds, the switch turns on
    // at about 3.5 seconds, not at 2.
    const auto restartDelay = [this] {
        m_IgnoreShowAds.Stop();
        m_IgnoreShowAds = After(kActivationDelaySeconds, [this] { m_IsActiveByOtherSource = true; });
    };
    SDK::EventManager::AddEventNextFrame(WhileAlive(this, restartDelay));
}

void AppOpenAdsManager::Deactivate() {
    m_IsActiveByOtherSource = false;
    Log::Info("============= Deactive AOA==============");
}

void AppOpenAdsManager::LoadAd() {
    // The member is emptied before the ad is destroyed, so IsAdAvailable answers false until the
    // next load succeeds.
    if (m_Ad) std::exchange(m_Ad, nullptr)->Destroy();
    Sdk().LoadAd(platform::AdFormat::AppOpen, AD_UNIT_ID, {},
                 WhileAlive(this, std::bind_front(&AppOpenAdsManager::OnLoadDone, this)));
}

void AppOpenAdsManager::OnLoadDone(std::shared_ptr<platform::FullScreenAd> ad,
                                   const std::optional<platform::AdError>& error) {
    if (error) return Log::Info("Failed to load the ad. (reason: {})", error->message);
    // Local time, to match the comparison in IsAdAvailable. The pause and close times are UTC, so
    // keep each pair on one clock.
    m_ExpireTime = DateTime::Now() + TimeSpan::FromHours(kAdLifetimeHours);
    Log::Info("Load Ads Success");
    m_Ad = ad;
    ad->closed.Connect(this, &AppOpenAdsManager::OnAdClosed);
    ad->failedToPresent.Connect(this, &AppOpenAdsManager::OnAdFailedToPresent);
    ad->opened.Connect(this, [this] {
        Log::Info("Displayed app open ad");
        m_IsShowingAd = true;
    });
    ad->impressionRecorded.Connect(this, [] { Log::Info("Recorded ad impression"); });
    ad->paid.Connect(this, [](const platform::AdValue& value) {
        Log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.micros);
    });
}

void AppOpenAdsManager::OnAdClosed() {
    Log::Info("Closed app open ad");
    m_IsShowingAd = false;
    m_CloseAdsTime = DateTime::UtcNow();
    LoadAd();
}

void AppOpenAdsManager::OnAdFailedToPresent(const platform::AdError& error) {
    Log::Info("Failed to present the ad (reason: {})", error.message);
    LoadAd();
}

bool AppOpenAdsManager::IsSwitchedOn() const {
    return m_IsActiveByInspector && m_IsActiveByRemoteConfig && m_IsActiveByOtherSource;
}

// The close time starts at the lowest date, so the first ad has no gap to wait for.
bool AppOpenAdsManager::IsAdAvailable() const {
    return m_Ad && SecondsSinceUtc(m_CloseAdsTime) > m_AoaTimeBetweenStep && DateTime::Now() < m_ExpireTime;
}

// A return can call this twice. The ad stops being showable with the first call, so the second does nothing.
void AppOpenAdsManager::ShowAdIfAvailable() {
    // IsAdAvailable has to come first, because it guards the use of m_Ad that follows.
    if (!IsAdAvailable() || !m_Ad->CanShowAd() || m_IsShowingAd || !IsSwitchedOn()) return;
    Log::Info("Call show AppOpenAds");
    m_Ad->Show();
}

}  // namespace velliora
