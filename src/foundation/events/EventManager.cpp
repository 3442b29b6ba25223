/*
 * Routes named events through two separate tables, one for callbacks without an argument and one
 * for those with a payload, and keeps a queue of callbacks for the next step. Adding a listener or
 * queueing a callback goes through Instance(), while raising and removing use only a bus that
 * exists.
 */
#include "foundation/events/EventManager.h"

namespace velliora {

ListenerID EventManager::AddListener(const EventKey& name, const Object* owner, std::function<void()> callback) {
    return Instance().eventDic.Add(name.text, owner, std::move(callback));
}

ListenerID EventManager::AddListener(const EventKey& name, const Object* owner, std::function<void(Payload)> callback) {
    return Instance().eventDictionary.Add(name.text, owner, std::move(callback));
}

// Without a bus there are no listeners, so these three do not make one: they may be called while the game shuts down.
void EventManager::RemoveListener(const EventKey& name, const ListenerID& listener) {
    if (!_instance) return;
    // The ID does not tell which table it came from, so both are tried; the one without it changes
    // nothing.
    _instance->eventDic.Remove(name.text, listener);
    _instance->eventDictionary.Remove(name.text, listener);
}

void EventManager::TriggerEvent(const EventKey& name) {
    if (_instance) _instance->eventDic.Raise(name.text);
}

void EventManager::TriggerEvent(const EventKey& name, Payload param) {
    if (_instance) _instance->eventDictionary.Raise(name.text, param);
}

void EventManager::AddEventNextFrame(const Object* owner, std::function<void()> callback) {
    Instance().eventStack.emplace_back(WhileAlive(owner, std::move(callback)));
}

void EventManager::OnCreate() {
    // A second bus removes its own node before it can register, so the first keeps its listeners.
    if (_instance && _instance != this) return node->Destroy();
    Singleton::OnCreate();
}

void EventManager::Step() {
    while (!eventStack.empty()) {
        // The callback leaves the queue before it runs, because it may queue more. Those additions
        // run in this same step.
        const auto callback = std::move(eventStack.front());
        eventStack.pop_front();
        callback();
    }
}

}  // namespace velliora
