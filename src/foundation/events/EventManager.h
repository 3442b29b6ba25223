#pragma once

#include <deque>
#include <functional>
#include <string>
#include <type_traits>

#include "foundation/events/EventName.h"
#include "foundation/events/NamedEvents.h"
#include "foundation/objects/Singleton.h"

namespace velliora {

/// An event's name: an `EventName`, or any text.
struct EventKey {
    EventKey(EventName name) : text(EnumName(name)) {}
    EventKey(const char* name) : text(name) {}
    EventKey(std::string name) : text(std::move(name)) {}

    std::string text;
};

template <class T>
concept PayloadType = std::is_same_v<T, int> || std::is_enum_v<T>;

/// An event's argument. It is raised as an integer or an enumeration, and a callback may take it as either.
class Payload {
public:
    template <PayloadType T>
    Payload(T value) : number(static_cast<int>(value)) {}
    template <PayloadType T>
    operator T() const {
        return static_cast<T>(number);
    }

private:
    int number;
};

using PayloadEvent = NamedEvents<Payload>;

/// The game's bus. Raising runs the callbacks at once; events with and without an argument have separate names.
class EventManager : public Singleton<EventManager> {
public:
    static constexpr const char* kNodeName = "EventManager";

    /// The callback ends with `owner`.
    static ListenerID AddListener(const EventKey& name, const Object* owner, std::function<void()> callback);
    static ListenerID AddListener(const EventKey& name, const Object* owner, std::function<void(Payload)> callback);
    /// `AddListener(EventName::UpdateGem, this, &GemCounter::Refresh)`
    template <class Owner, class Base, class... Arguments>
    static ListenerID AddListener(const EventKey& name, Owner* owner, void (Base::*method)(Arguments...)) {
        return AddListener(name, owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }
    static void RemoveListener(const EventKey& name, const ListenerID& listener);

    static void TriggerEvent(const EventKey& name);
    static void TriggerEvent(const EventKey& name, Payload param);
    /// Runs once, at the bus's next step, if `owner` is still there.
    static void AddEventNextFrame(const Object* owner, std::function<void()> callback);

    void OnCreate() override;
    void Step() override;

private:
    NamedEvents<> eventDic;
    PayloadEvent eventDictionary;
    std::deque<std::function<void()>> eventStack;
};

}  // namespace velliora
