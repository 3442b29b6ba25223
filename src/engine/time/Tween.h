#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/time/Ease.h"
#include "engine/time/Routine.h"

namespace velliora {

struct TweenState;

/// A running tween, to adjust before its first step, keep as a `Job`, or `co_await`.
/// It eases with `Ease::OutQuad` on scaled time, goes on while its target is hidden, and ends with its target.
class Tweening : public Job {
public:
    using Apply = std::function<void(float)>;
    /// `begin` runs when the delay is over, reads the starting value and returns what to do with each progress.
    static Tweening Start(const Object* target, float seconds, std::function<Apply()> begin);

    Tweening With(Ease ease);
    Tweening Delay(float seconds);
    Tweening Unscaled();
    /// Plays `count` times, or for ever with -1; with `backAndForth` every other pass runs backwards.
    Tweening Loop(int count = -1, bool backAndForth = true);
    Tweening OnComplete(std::function<void()> call);

    Wait operator co_await() const;

private:
    explicit Tweening(const std::shared_ptr<TweenState>& state);

    std::shared_ptr<TweenState> state;
};

/// Stops the tweens that were started on exactly this node or behaviour.
void StopTweens(const Object* target);

/// The tweens of a node's transform.
class NodeTween {
public:
    explicit NodeTween(Node* node) : node(node) {}

    Tweening Move(Vec3 position, float seconds) const;
    Tweening MoveX(float x, float seconds) const;
    Tweening MoveY(float y, float seconds) const;
    Tweening MoveWorld(Vec3 position, float seconds) const;
    /// To a local position, along an arc of that height.
    Tweening Jump(Vec3 position, float height, float seconds) const;
    Tweening Scale(Vec3 scale, float seconds) const;
    Tweening Scale(float scale, float seconds) const { return Scale(Vec3(scale), seconds); }
    /// Blends the Euler angles themselves, so a full turn is a full turn.
    Tweening Rotate(Vec3 degrees, float seconds) const;
    /// The short way round.
    Tweening RotateY(float degrees, float seconds) const;
    // These swing around the present value and return to it. A new one first settles the one before.
    Tweening PunchScale(float amount, float seconds) const;
    Tweening PunchPosition(Vec3 offset, float seconds) const;
    Tweening Shake(Vec3 strength, float seconds) const;

protected:
    Node* node;
};

/// `Tween(hinge).RotateY(90, 0.3f)`, `Tween(group).Fade(0, 0.2f).OnComplete(...)`. The target is a node, a behaviour
/// (whose node the transform tweens then belong to) or, for `Value`, any object.
template <class T>
class Tween : public NodeTween {
public:
    explicit Tween(T* target) : NodeTween(NodeOf(target)), target(target) {}
    explicit Tween(const Ref<T>& target) : Tween(&*target) {}

    Tweening Value(float from, float to, float seconds, std::function<void(float)> set) const {
        return Tweening::Start(target, seconds, [=] { return [=](float t) { set(from + (to - from) * t); }; });
    }
    /// For a target with `Alpha` and `SetAlpha`.
    Tweening Fade(float alpha, float seconds) const {
        return Tweening::Start(target, seconds, [object = target, alpha] {
            return [=, from = object->Alpha()](float t) { object->SetAlpha(from + (alpha - from) * t); };
        });
    }
    /// For a target with `Size` and `SetSize`.
    Tweening Resize(Vec2 size, float seconds) const {
        return Tweening::Start(target, seconds, [object = target, size] {
            return [=, from = object->Size()](float t) { object->SetSize(from + (size - from) * t); };
        });
    }

private:
    static Node* NodeOf(Node* target) { return target; }
    static Node* NodeOf(Behaviour* target) { return target->node; }
    static Node* NodeOf(Object*) { return nullptr; }

    T* target;
};

}  // namespace velliora
