/*
 * Brings the cloud service up and tells the game when remote values have arrived. OnCreate starts
 * the dependency check, whose answer sets the app and starts the remote config chain; its success
 * ends in an event on the SDK bus. The app also serves as the ready flag for analytics calls.
 */
#include "services/remote/TovelFirebaseManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Services.h"
#include "services/bus/EventManager.h"

namespace velliora {

void TovelFirebaseManager::OnCreate() {
    Log::Info("Starting the cloud services");
    m_Instance = this;
    Scenes::Keep(node);
    Log::Info("Start Config");
    platform::Services::Get().GetRemoteConfig().CheckDependencies(
        WhileAlive(this, [this](platform::DependencyStatus status) { OnDependenciesChecked(status); }));
}

void TovelFirebaseManager::OnDependenciesChecked(platform::DependencyStatus status) {
    // Any other status leaves the app empty, so analytics calls are dropped and fetches return at
    // once.
    if (status != platform::DependencyStatus::Available) {
        return Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    }
    // Has to be set before the next line, because FetchRemoteConfig gives up without it.
    FirebaseApp = platform::Services::Get().GetRemoteConfig().DefaultApp();
    m_FirebaseRemoteConfigManager.InitRemoteConfig(OnFetchSuccess);
}

void TovelFirebaseManager::OnFetchSuccess() {
    Log::Info("Fetch Success");
    Log::Info("---------------------Update All RemoteConfigs----------------------");
    // Queued so that listeners run on the main thread, whichever thread brings the answer.
    SDK::EventManager::AddEventNextFrame([] { SDK::EventManager::TriggerEvent(SDK::kUpdateRemoteConfigs); });
}

// Fetches again without reinstalling the defaults. It raises no kUpdateRemoteConfigs; the caller
// learns of success only through onSuccess.
void TovelFirebaseManager::FetchData(std::function<void()> onSuccess) {
    m_FirebaseRemoteConfigManager.FetchRemoteConfig(std::move(onSuccess));
}

void TovelFirebaseManager::LogFirebaseEvent(const std::string& eventName,
                                            const std::vector<platform::Parameter>& parameters) {
    if (IsFirebaseReady()) m_FirebaseAnalyticsManager.LogEvent(eventName, parameters);
}

void TovelFirebaseManager::LogFirebaseEvent(const std::string& eventName, const std::string& parameterName,
                                            double value) {
    if (IsFirebaseReady()) m_FirebaseAnalyticsManager.LogEvent(eventName, parameterName, value);
}

void TovelFirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsFirebaseReady()) m_FirebaseAnalyticsManager.SetUserProperty(name, value);
}

}  // namespace velliora
