/*
 * Starts short tweens on nodes and groups that callers pass in, and tells the caller when one
 * ends. The methods that take a callback hand their tween to `CompleteWith`, which stores the
 * callback in the shared slot and has the tween call `OnComplete`. `ShakeObj` takes none and
 * leaves the slot alone.
 */
#include "ui/effects/EffectTweener.h"

#include <cmath>

#include "engine/scene/Scripting.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Group.h"

namespace velliora {

namespace {

constexpr float kQuickSeconds = 0.25f;

/// Swings the scale about its present value, dying away, `swings` times to each side.
Tweening SwingScale(Node* target, Vec3 strength, Vec3 swings, float seconds) {
    // The starting scale is read once and each frame is worked out from it, so nothing builds up.
    // With one swing, t = 0.25 gives the sine 1 and adds 0.75 of the strength; at t = 1 the last
    // factor is 0, which lands back on the starting scale.
    return Tweens::Get().Swing(target, seconds, [=] {
        return [=, rest = target->Scale()](float t) {
            target->SetScale(rest + strength * glm::sin(swings * (2 * kPi * t)) * (1 - t));
        };
    });
}

}  // namespace

void EffectTweener::ShakeObj(Node* objTransform) {
    // Width and height swing out of step, which reads as a wobble rather than a pulse.
    SwingScale(objTransform, {shakeStrength, -shakeStrength, 0}, {2, 2.5f, 0}, shakeDuration);
}

void EffectTweener::MoveObj(Node* objTransform, Vec3 target, float duration, Callback onCompleteFunction) {
    CompleteWith(Tween(objTransform).MoveWorld(target, duration), std::move(onCompleteFunction));
}

void EffectTweener::ScaleObj(Node* objTransform, Vec3 scaleTo, float duration, Callback onCompleteFunction) {
    CompleteWith(Tween(objTransform).Scale(scaleTo, duration), std::move(onCompleteFunction));
}

void EffectTweener::ShakePosition(Node* objTransform, Callback onCompleteFunction, float strength, float duration) {
    CompleteWith(Tween(objTransform).Shake({strength, strength, 0}, duration), std::move(onCompleteFunction));
}

void EffectTweener::DoFade(Group* canvasGroup, float fadeTo, Callback onCompleteFunction) {
    CompleteWith(Tween(canvasGroup).Fade(fadeTo, kQuickSeconds), std::move(onCompleteFunction));
}

void EffectTweener::PunchScale(Node* objTransform, Vec3 vectorPuch, Callback onCompleteFunction) {
    CompleteWith(SwingScale(objTransform, vectorPuch, Vec3(1), kQuickSeconds), std::move(onCompleteFunction));
}

// The slot is emptied before the call, so a callback may start another tween with its own callback
// without losing it.
void EffectTweener::OnComplete() {
    if (const Callback waiting = std::exchange(onComplete, nullptr)) waiting();
}

void EffectTweener::CompleteWith(Tweening tween, Callback callback) {
    // A tween without a callback leaves the slot as it is, and an earlier callback goes on waiting
    // for its own tween.
    if (!callback) return;
    onComplete = std::move(callback);
    tween.OnComplete(WhileAlive(this, [this] { OnComplete(); }));
}

}  // namespace velliora
