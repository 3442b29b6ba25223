#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace velliora {

/// Stands for one registration of a callback, to take it back with.
using ListenerID = Ref<Object>;

/// Events by name, as both buses keep them. Callbacks run in the order added and end with their owner.
template <class... Arguments>
class NamedEvents {
public:
    ListenerID Add(const std::string& name, const Object* owner, std::function<void(Arguments...)> callback) {
        Event& event = events[name];
        std::erase_if(event.registrations, [](const auto& registration) { return !registration->owner; });
        Registration* added = event.registrations.emplace_back(std::make_unique<Registration>()).get();
        added->owner = owner;
        event.signal.Connect(added, WhileAlive(owner, std::move(callback)));
        return added;
    }

    void Remove(const std::string& name, const ListenerID& listener) {
        const auto event = events.find(name);
        if (event == events.end()) return;
        std::erase_if(event->second.registrations,
                      [removed = listener.Get()](const auto& registration) { return registration.get() == removed; });
    }

    void Raise(const std::string& name, Arguments... arguments) const {
        if (const auto event = events.find(name); event != events.end()) event->second.signal.Emit(arguments...);
    }

private:
    struct Registration : Object {
        Ref<const Object> owner;
    };
    struct Event {
        Signal<Arguments...> signal;
        std::vector<std::unique_ptr<Registration>> registrations;
    };

    std::map<std::string, Event> events;
};

}  // namespace velliora
