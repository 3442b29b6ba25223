/*
 * Builds tweens out of closures and hands out `Tweening` handles to them. The `begin` closure
 * waits in a shared `TweenState` until `Tweens` finds the delay over; it then reads the starting
 * value and returns the function that gets the eased progress. The chained calls write to that
 * same state, so their order does not matter, but they belong before the first step.
 */
#include "engine/time/Tween.h"

#include <cmath>

#include "engine/time/Tweens.h"

namespace velliora {
namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

// `from` is read within `begin`, so a delayed tween sets out from where the node is by then.
Tweening Blend(Node* node, Getter get, Setter set, Vec3 to, float seconds) {
    return Tweening::Start(
        node, seconds, [=] { return [=, from = (node->*get)()](float t) { (node->*set)(glm::mix(from, to, t)); }; });
}

// Reads the position anew at each step and replaces one component, so `MoveX` and `MoveY` can run
// side by side.
Tweening MoveAlong(Node* node, int axis, float to, float seconds) {
    return Tweening::Start(node, seconds, [=] {
        return [=, from = node->Position()[axis]](float t) {
            Vec3 position = node->Position();
            position[axis] = glm::mix(from, to, t);
            node->SetPosition(position);
        };
    });
}

/// `cycles` of a wave on each axis, dying away.
Tweening Swing(Node* node, Getter get, Setter set, Vec3 reach, Vec3 cycles, float seconds) {
    // The sine is 0 at t = 0 and the fading factor is 0 at t = 1, so the value starts and ends at
    // `rest` for any number of cycles. Settling a swing relies on that.
    return Tweens::Get().Swing(node, seconds, [=] {
        return [=, rest = (node->*get)()](float t) {
            (node->*set)(rest + reach * glm::sin(cycles * (2 * kPi * t)) * (1 - t) * (1 - t));
        };
    });
}

// The first swing of a punch peaks at this share of its reach.
constexpr float kPunchPeak = 0.72f;
// With 1.5 cycles the faded wave is highest near t = 0.14, at about 0.72. Another number here
// needs another `kPunchPeak`.
constexpr float kPunchCycles = 1.5f;

}  // namespace

Tweening::Tweening(const std::shared_ptr<TweenState>& state) : Job(state), state(state) {}

Tweening Tweening::Start(const Object* target, float seconds, std::function<Apply()> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->life = target->Life();
    state->seconds = seconds;
    state->begin = std::move(begin);
    Tweens::Get().Add(state);
    return Tweening(state);
}

Tweening Tweening::With(Ease ease) {
    state->ease = ease;
    return *this;
}

Tweening Tweening::Delay(float seconds) {
    // The delay is time still to be made up: after `Delay(0.5f)` the clock runs from -0.5 and the
    // tween begins at 0.
    state->elapsed = -seconds;
    return *this;
}

Tweening Tweening::Unscaled() {
    state->unscaled = true;
    return *this;
}

Tweening Tweening::Loop(int count, bool backAndForth) {
    state->passes = count;
    state->backAndForth = backAndForth;
    return *this;
}

Tweening Tweening::OnComplete(std::function<void()> call) {
    state->onComplete = std::move(call);
    return *this;
}

Wait Tweening::operator co_await() const {
    // Waits for the end of the job, however it comes: a stopped tween resumes the routine too. The
    // wait holds a `Job` of its own, so the `Tweening` may be a temporary.
    return Wait([job = Job(state)] { return !job.IsRunning(); });
}

void StopTweens(const Object* target) {
    Tweens::Get().Stop(target);
}

Tweening NodeTween::Move(Vec3 position, float seconds) const {
    return Blend(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tweening NodeTween::MoveX(float x, float seconds) const {
    return MoveAlong(node, 0, x, seconds);
}

Tweening NodeTween::MoveY(float y, float seconds) const {
    return MoveAlong(node, 1, y, seconds);
}

Tweening NodeTween::MoveWorld(Vec3 position, float seconds) const {
    return Blend(node, &Node::WorldPosition, &Node::SetWorldPosition, position, seconds);
}

Tweening NodeTween::Jump(Vec3 position, float height, float seconds) const {
    // Copies the node pointer instead of capturing `this`, as the `NodeTween` is usually gone
    // before the first step.
    const auto begin = [node = node, position, height] {
        return [=, from = node->Position()](float t) {
            node->SetPosition(glm::mix(from, position, t) + kUp * (4 * height * t * (1 - t)));
        };
    };
    // The lift 4ht(1 - t) is 0 at both ends and `height` at t = 0.5. Linear progress keeps that
    // arc even in time.
    return Tweening::Start(node, seconds, begin).With(Ease::Linear);
}

Tweening NodeTween::Scale(Vec3 scale, float seconds) const {
    return Blend(node, &Node::Scale, &Node::SetScale, scale, seconds);
}

Tweening NodeTween::Rotate(Vec3 degrees, float seconds) const {
    return Blend(node, &Node::Euler, &Node::SetEuler, degrees, seconds);
}

Tweening NodeTween::RotateY(float degrees, float seconds) const {
    return Tweening::Start(node, seconds, [node = node, degrees] {
        const Vec3 from = node->Euler();
        // The remainder lies within -180 and 180. From 350 to 10 degrees it is 20, so the node
        // ends at 370, the same heading.
        const float turn = std::remainder(degrees - from.y, 360.0f);
        return [=](float t) { node->SetEuler(from + kUp * (turn * t)); };
    });
}

Tweening NodeTween::PunchScale(float amount, float seconds) const {
    return Swing(node, &Node::Scale, &Node::SetScale, Vec3(amount / kPunchPeak), Vec3(kPunchCycles), seconds);
}

Tweening NodeTween::PunchPosition(Vec3 offset, float seconds) const {
    return Swing(node, &Node::Position, &Node::SetPosition, offset / kPunchPeak, Vec3(kPunchCycles), seconds);
}

Tweening NodeTween::Shake(Vec3 strength, float seconds) const {
    // Times the duration, these rates become cycles, so a longer shake is no slower: 0.5 s gives
    // 5.5, 7 and 4.5.
    const Vec3 hertz(11, 14, 9);
    return Swing(node, &Node::Position, &Node::SetPosition, strength, hertz * seconds, seconds);
}

}  // namespace velliora
