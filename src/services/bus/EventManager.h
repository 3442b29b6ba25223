#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/events/NamedEvents.h"

namespace velliora::SDK {

inline constexpr const char* kUpdateRemoteConfigs = "UpdateRemoteConfigs";
inline constexpr const char* kShowAdsFirstTime = "ShowAdsFirstTime";
inline constexpr const char* kActiveAOA = "ActiveAOA";
inline constexpr const char* kDeactiveAOA = "DeactiveAOA";

/// The service layer's own bus; it shares no event with the game's. Until it exists, every call does nothing.
class EventManager : public Behaviour {
    static inline Ref<EventManager> m_Instance;

public:
    static inline const Ref<EventManager>& Instance = m_Instance;

    /// The listener ends with `owner`.
    static ListenerID StartListening(const std::string& eventName, const Object* owner, std::function<void()> listener);
    static void StopListening(const std::string& eventName, const ListenerID& listener);
    static void TriggerEvent(const std::string& eventName);
    /// Runs `listener` on the main thread at the bus's next step. The one call that any thread may make.
    static void AddEventNextFrame(std::function<void()> listener);

    void OnCreate() override;
    void Step() override;

private:
    /// Empty when nothing waits.
    std::function<void()> TakeOldest();

    NamedEvents<> eventDictionary;
    std::mutex stackMutex;
    std::deque<std::function<void()>> eventStack;
};

}  // namespace velliora::SDK
