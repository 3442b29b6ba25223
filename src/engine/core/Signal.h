/*
 * Keeps listeners in shared pointers, so that `Emit` can work from a copy of the list while a
 * listener changes it. `Disconnect` and `Clear` only drop a listener's life; the next `Connect`
 * erases the dead entries.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace velliora {

/// A list of listeners, each of which ends with its owner. A listener may change the list, or destroy it.
template <class... Arguments>
class Signal {
public:
    void Connect(const Object* owner, std::function<void(Arguments...)> call) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->life.IsAlive(); });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, owner->Life(), std::move(call)}));
    }
    /// `clicked.Connect(this, &Panel::OnClose)`
    template <class Owner, class Base, class Result>
    void Connect(Owner* owner, Result (Base::*method)(Arguments...)) {
        // The plain `owner` pointer is enough, because `Emit` checks the owner's life before each
        // call.
        Connect(owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    void Disconnect(const Object* owner) {
        for (const auto& listener : listeners) {
            // A running `Emit` shares this entry through its snapshot, so the listener is skipped
            // there too.
            if (listener->owner == owner) listener->life = {};
        }
    }
    void Clear() {
        for (const auto& listener : listeners) listener->life = {};
    }

    void Emit(Arguments... arguments) const {
        // A listener connected during the calls waits for the next `Emit`.
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener->life.IsAlive()) listener->call(arguments...);
        }
    }

private:
    struct Listener {
        const Object* owner;
        Lifeline life;
        std::function<void(Arguments...)> call;
    };
    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace velliora
