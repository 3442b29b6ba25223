// The ad policy's start-up and bookkeeping.
#include "services/ads/AdsManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Scripting.h"
#include "services/ads/AdmobMediationController.h"
#include "services/ads/MaxMediationController.h"
#include "services/analytics/ImpressionData.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "services/analytics/TovelAppsflyerManager.h"
#include "services/bus/EventManager.h"
#include "services/remote/TovelFirebaseManager.h"

namespace velliora {
namespace {

/// Some phones report a return to the game just after an ad closes, which must not bring an app-open ad.
constexpr float kShowingReleaseSeconds = 2;

}  // namespace

// One row per kind of ad. The member pointers let the start-up loops reach a kind's record and
// set-up method without a switch; a kind without a row gets no back end from GetSelectedMediation.
struct AdsManager::Kind {
    AdsType type;
    const char* name;
    AdsConfig AdsManager::*config;
    void (AdsManager::*setup)(AdsMediationController&);
};

// In the order in which they are started.
const AdsManager::Kind AdsManager::kKinds[5] = {
    {AdsType::INTERSTITIAL, "Interstitial", &AdsManager::m_InterstitialAdsConfig, &AdsManager::SetupInterstitial},
    {AdsType::REWARDED, "Reward Video", &AdsManager::m_RewardVideoAdsConfig, &AdsManager::SetupRewardVideo},
    {AdsType::BANNER, "Banner", &AdsManager::m_BannerAdsConfig, &AdsManager::SetupBannerAds},
    {AdsType::MREC, "MREC", &AdsManager::m_MRecAdsConfig, &AdsManager::SetupMRecAds},
    {AdsType::APP_OPEN, "App Open Ads", &AdsManager::m_AppOpenAdsConfig, &AdsManager::SetupAppOpenAds},
};

void AdsManager::OnCreate() {
    // A second manager removes its own node and returns before it can replace Instance or listen
    // for remote values.
    if (Instance) return node->Destroy();
    Instance = this;
    Scenes::Keep(node);
    Log::Info("ADD Listner ADSMANAGER");
    SDK::EventManager::StartListening(SDK::kUpdateRemoteConfigs, this, [this] { UpdateRemoteConfigs(); });
}

// The order matters: InitConfig fills the candidate lists from which InitAdsMediation picks the
// back ends to start. Unit ids must already be in place, as starting a back end may lead straight
// to InitAdsType.
void AdsManager::OnFirstFrame() {
    ResetAdsInterstitialCappingTime();
    InitConfig();
    InitAdsMediation();
}

void AdsManager::Step() {
    if (m_InterstitialCappingAdsCooldown > 0) m_InterstitialCappingAdsCooldown -= Time::Delta();
    // The outer test makes the requests fire once per wait. Set to 5, the cooldown leads to one
    // rewarded and one interstitial request about five seconds later, then rests at or below zero
    // until it is set again. Setting it while it runs starts the wait over.
    if (m_AdsLoadingCooldown > 0) {
        m_AdsLoadingCooldown -= Time::Delta();
        if (m_AdsLoadingCooldown <= 0) {
            RequestRewardBasedVideo();
            RequestInterstitial();
        }
    }
    RefreshBanner();
}

void AdsManager::InitConfig() {
    // One callback is shared by the five kinds, so a back end that serves several of them is given
    // the same one each time. It goes through WhileAlive because the back ends hold on to it.
    const auto onRevenuePaid = WhileAlive(this, [this](const ImpressionData& data) { OnAdRevenuePaidEvent(data); });
    for (const Kind& kind : kKinds) {
        (this->*kind.config).Init(GetAdsMediationController(m_SDKSetup->GetAdsMediationType(kind.type)), onRevenuePaid);
    }
}

void AdsManager::InitAdsMediation() {
    Log::Info("Init Ads Mediation");
    for (const Kind& kind : kKinds) {
        AdsMediationController* controller = GetSelectedMediation(kind.type);
        // The same back end can be selected for several kinds, hence the check of IsInited before
        // each start.
        if (controller && !controller->IsInited) controller->Init();
    }
}

void AdsManager::InitAdsType(AdsMediationType mediation) {
    Log::Info("Init Ads Type");
    for (const Kind& kind : kKinds) {
        // Back ends become ready at different times, so a call touches only the kinds assigned to
        // the one that reports.
        if (mediation != m_SDKSetup->GetAdsMediationType(kind.type)) continue;
        Log::Info("Setup {}", kind.name);
        AdsConfig& config = this->*kind.config;
        // Replaces the value left by AdsConfig::Init: having a back end is not enough, the set-up
        // must also switch the kind on. A kind that is off gets no callbacks.
        config.isActive = m_SDKSetup->IsActiveAdsType(kind.type);
        if (!config.isActive) continue;
        // Each candidate gets the callbacks, not just the current one, because MarkReloadFail may
        // pass the turn to another later.
        for (const auto& controller : config.adsMediations) (this->*kind.setup)(*controller);
        // Comes after the set-up loop, so the callbacks are registered before the first app-open
        // ad can be shown.
        if (kind.type == AdsType::APP_OPEN) ShowAdsFirstTime();
        Log::Info("Setup {} Done", kind.name);
    }
}

void AdsManager::UpdateAdsMediationConfig() {
    // Either pointer is null when its slot is missing or holds another class; that back end is
    // then skipped below.
    auto* max = dynamic_cast<MaxMediationController*>(GetAdsMediationController(AdsMediationType::MAX));
    auto* admob = dynamic_cast<AdmobMediationController*>(GetAdsMediationController(AdsMediationType::ADMOB));
    const SDKSetup& setup = *m_SDKSetup;
    if (max && setup.adsMediationType == AdsMediationType::MAX) max->m_MaxAdConfig.sdkKey = setup.maxAdsSetup.sdkKey;

    for (const Kind& kind : kKinds) {
        const AdsMediationType mediation = setup.GetAdsMediationType(kind.type);
        (this->*kind.config).adsMediationType = mediation;
        // A back end receives real ids only for the kinds assigned to it, and default-constructed
        // ones for the rest. If banners go to MAX, for example, the banner entry here is
        // overwritten with a default AdScheduleUnitID, so no earlier id stays behind.
        if (max) {
            *max->m_MaxAdConfig.Of(kind.type) =
                mediation == AdsMediationType::MAX ? *setup.maxAdsSetup.Of(kind.type) : AdUnitID();
        }
        if (admob) {
            *admob->m_AdmobAdSetup.Of(kind.type) =
                mediation == AdsMediationType::ADMOB ? *setup.admobAdsSetup.Of(kind.type) : AdScheduleUnitID();
        }
    }
}

void AdsManager::UpdateRemoteConfigs() {
    using Tovel::Keys;
    const TovelFirebaseManager& remote = *TovelFirebaseManager::Instance;

    m_MaxInterstitialCappingTimeDay1 =
        remote.GetConfigValue(Keys::key_remote_interstital_capping_time_day1).DoubleValue();
    Log::Info("=============== MAX Day 1{}", m_MaxInterstitialCappingTimeDay1);
    ResetAdsInterstitialCappingTime();
    m_MaxInterstitialCappingTimeDay2 =
        remote.GetConfigValue(Keys::key_remote_interstital_capping_time_day2).DoubleValue();
    Log::Info("=============== MAX Day 2{}", m_MaxInterstitialCappingTimeDay2);

    m_IsActiveInterruptReward = remote.GetConfigValue(Keys::key_remote_inter_reward_interspersed).BooleanValue();
    Log::Info("=============== Active {}", m_IsActiveInterruptReward);
    m_MaxRewardInterruptCount =
        ToInt(remote.GetConfigValue(Keys::key_remote_inter_reward_interspersed_time).DoubleValue());
    Log::Info("=============== MAX Reward InteruptCount{}", m_MaxRewardInterruptCount);

    UpdateBannerRemoteConfig();
    UpdateAOARemoteConfig();
    // Set last, because ShowOnceLoaded waits for this flag and then reads the app-open values at
    // once. Raised earlier, it could let the start values decide.
    m_IsUpdateRemoteConfigSuccess = true;
}

void AdsManager::OnAdRevenuePaidEvent(const ImpressionData& data) {
    Log::Info("Paid Ad Revenue - Ads Type = {}", EnumName(data.ad_type));
    TovelAnalyticsManager::instance->TrackAdImpression(data);
    TovelAppsflyerManager::TrackAppsflyerAdRevenue(data);
}

AdsMediationController* AdsManager::GetAdsMediationController(AdsMediationType mediation) const {
    // MAX maps to slot 0 and a type one above it to slot 1. A type below MAX gives a negative
    // index and, like one past the end of the list, yields null.
    const int index = static_cast<int>(mediation) - static_cast<int>(AdsMediationType::MAX);
    if (index < 0 || index >= std::ssize(m_AdsMediationControllers)) return nullptr;
    return m_AdsMediationControllers[index];
}

// Looks the back end up afresh at each call, since the turn may have moved. The result can be
// null, which Tell and Ask handle for their callers.
AdsMediationController* AdsManager::GetSelectedMediation(AdsType adsType) const {
    for (const Kind& kind : kKinds) {
        if (kind.type == adsType) return (this->*kind.config).GetAdsMediation();
    }
    return nullptr;
}

void AdsManager::Tell(AdsType adsType, void (AdsMediationController::*operation)()) {
    if (AdsMediationController* controller = GetSelectedMediation(adsType)) (controller->*operation)();
}

bool AdsManager::Ask(AdsType adsType, bool (AdsMediationController::*query)() const) const {
    const AdsMediationController* controller = GetSelectedMediation(adsType);
    return controller && (controller->*query)();
}

// Turns a member function into a plain callback that a back end can store. WhileAlive ties it to
// this manager, which the back end may outlive.
AdAction AdsManager::Handler(void (AdsManager::*method)()) {
    return WhileAlive(this, [this, method] { (this->*method)(); });
}

// Raising the flag works at once; lowering it waits for the next frame and then for
// kShowingReleaseSeconds. IsShowingAds therefore stays true a little over two seconds after the
// call, which keeps IsActiveAppOpenAds false if the game resumes in that time.
void AdsManager::MarkShowingAds(bool isShowing) {
    if (isShowing) {
        IsShowingAds = true;
        return;
    }
    const auto release = [this] { After(kShowingReleaseSeconds, [this] { IsShowingAds = false; }); };
    SDK::EventManager::AddEventNextFrame(WhileAlive(this, release));
}

}  // namespace velliora
