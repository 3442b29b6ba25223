#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "platform/Database.h"

namespace velliora {

/// Holds the game's one reference to the root of the cloud database, and logs that database's errors.
class FirebaseDataManager : public Behaviour {
    static inline Ref<FirebaseDataManager> m_Instance;

public:
    static inline const Ref<FirebaseDataManager>& Instance = m_Instance;

    void OnCreate() override { m_Instance = this; }
    void Setup();

    /// Empty until `Setup` has run.
    std::optional<platform::DatabaseReference> m_DatabaseReference;

private:
    void HandleValueChanged(const platform::DatabaseEvent& event) { LogError(event); }
    void HandleChildAdded(const platform::DatabaseEvent& event) { LogError(event); }
    void HandleChildChanged(const platform::DatabaseEvent& event) { LogError(event); }
    void HandleChildRemoved(const platform::DatabaseEvent& event) { LogError(event); }
    void HandleChildMoved(const platform::DatabaseEvent& event) { LogError(event); }
    static void LogError(const platform::DatabaseEvent& event);
};

}  // namespace velliora
