/*
 * Opens the player's selected world and, while it loads, cues the first ad through the SDK bus.
 * OnFirstFrame starts the loading and counts the launch; Step then moves the base loader on before
 * it looks at the counter.
 */
#include "services/boot/FirstScene.h"

#include "engine/scene/Scripting.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "services/bus/EventManager.h"
#include "services/remote/TovelFirebaseManager.h"

namespace velliora {
namespace {

constexpr const char* kLaunchCountKey = "SessionStart";
constexpr int kReportedLaunches = 10;
constexpr float kFirstAdPercent = 80;

}  // namespace

REGISTER_BEHAVIOUR(FirstScene);

void FirstScene::OnFirstFrame() {
    Scenes::Get().loaded.Connect(Scenes::Persistent(), [] { Log::Info("Change Scene Success"); });
    m_NextScene = WorldSceneName(ProfileManager::PlayerData().GetSelectedWorld());
    BeginLoading(m_NextScene);
    CountLaunch();
}

void FirstScene::Step() {
    SceneLoader::Step();
    // The counter has to pass 80, so at exactly 80 the cue still waits.
    if (IsShowAOA || LoadCounter() <= kFirstAdPercent) return;
    // Set before the service is asked, so readiness is tested once.
    IsShowAOA = true;
    if (TovelFirebaseManager::Instance->IsFirebaseReady()) {
        SDK::EventManager::AddEventNextFrame([] { SDK::EventManager::TriggerEvent(SDK::kShowAdsFirstTime); });
    }
}

void FirstScene::CountLaunch() {
    countStart = SaturatingAdd(Settings::GetInt(kLaunchCountKey), 1);
    Settings::SetInt(kLaunchCountKey, countStart);
    // Launches 1 to 10 are reported; the eleventh is only stored.
    if (countStart <= kReportedLaunches) TovelAnalyticsManager::instance->TrackSessionStart(countStart);
}

}  // namespace velliora
