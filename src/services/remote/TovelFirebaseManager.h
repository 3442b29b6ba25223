#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/objects/ScriptOrder.h"
#include "platform/RemoteConfig.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/remote/Keys.h"

namespace velliora {

/// Starts the cloud service behind analytics and the remote values, and announces the values once they are in.
class TovelFirebaseManager : public Behaviour {
    static inline Ref<TovelFirebaseManager> m_Instance;

public:
    static constexpr ScriptOrder kScriptOrder{-10};
    static inline const Ref<TovelFirebaseManager>& Instance = m_Instance;

    void OnCreate() override;

    bool IsFirebaseReady() const { return FirebaseApp.has_value(); }
    /// The server's value, else the default, else empty.
    ConfigValue GetConfigValue(const std::string& key) const { return m_FirebaseRemoteConfigManager.GetValues(key); }
    void FetchData(std::function<void()> onSuccess);

    // Dropped until the service is ready.
    void LogFirebaseEvent(const std::string& eventName, const std::vector<platform::Parameter>& parameters = {});
    void LogFirebaseEvent(const std::string& eventName, const std::string& parameterName, double value);
    void SetUserProperty(const std::string& name, const std::string& value);

    FirebaseAnalyticsManager m_FirebaseAnalyticsManager;
    FirebaseRemoteConfigManager m_FirebaseRemoteConfigManager;
    std::optional<platform::CloudApp> FirebaseApp;

private:
    void OnDependenciesChecked(platform::DependencyStatus status);
    static void OnFetchSuccess();
};

}  // namespace velliora
