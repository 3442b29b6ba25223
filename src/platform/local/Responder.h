#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace velliora::platform {

/// Delivers the stand-ins' answers on a later frame, in real time, as a network would. Their screens hang from its
/// node.
class Responder : public Behaviour {
public:
    void Post(float delaySeconds, std::function<void()> answer);

    void LateStep() override;
    void OnPause(bool paused) override { pauseChanged.Emit(paused); }

    Signal<bool> pauseChanged;

private:
    struct Pending {
        std::int64_t postedFrame;
        double dueTime;
        std::function<void()> answer;
    };

    std::vector<Pending> pending;
};

/// Base of the stand-ins: a test can make one fail or dawdle.
class StandIn : public Object {
public:
    /// Requests fail while this is set.
    bool failing = false;
    float delaySeconds = 0;

    /// Runs `answer` on a later frame, if this stand-in is still there.
    void Later(std::function<void()> answer) { responder->Post(delaySeconds, WhileAlive(this, std::move(answer))); }

protected:
    explicit StandIn(Responder& responder) : responder(&responder) {}

    Ref<Responder> responder;
};

}  // namespace velliora::platform
