/*
 * Passes named events to the one live bus, and carries queued work to the main thread.
 * AddEventNextFrame fills the queue under a lock, and Step empties it, oldest first.
 */
#include "services/bus/EventManager.h"

#include "engine/scene/Scenes.h"

namespace velliora::SDK {

ListenerID EventManager::StartListening(const std::string& eventName, const Object* owner,
                                        std::function<void()> listener) {
    return m_Instance ? m_Instance->eventDictionary.Add(eventName, owner, std::move(listener)) : nullptr;
}

void EventManager::StopListening(const std::string& eventName, const ListenerID& listener) {
    if (m_Instance) m_Instance->eventDictionary.Remove(eventName, listener);
}

void EventManager::TriggerEvent(const std::string& eventName) {
    if (m_Instance) m_Instance->eventDictionary.Raise(eventName);
}

void EventManager::AddEventNextFrame(std::function<void()> listener) {
    // An empty function is refused, because Step takes one as the sign that the queue has run out.
    if (!m_Instance || !listener) return;
    const std::scoped_lock lock(m_Instance->stackMutex);
    m_Instance->eventStack.push_back(std::move(listener));
}

void EventManager::OnCreate() {
    // A second bus destroys its own node and leaves the first in charge.
    if (m_Instance) return node->Destroy();
    m_Instance = this;
    Scenes::Keep(node);
}

void EventManager::Step() {
    while (const auto listener = TakeOldest()) listener();
}

// The lock ends with this call, so a listener can queue another without deadlock.
std::function<void()> EventManager::TakeOldest() {
    const std::scoped_lock lock(stackMutex);
    if (eventStack.empty()) return {};
    auto oldest = std::move(eventStack.front());
    eventStack.pop_front();
    return oldest;
}

}  // namespace velliora::SDK
