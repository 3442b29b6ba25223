#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velliora {

class Group;
class Node;
class Tweening;

/// The stock tweens of panels. They share one completion slot: a callback replaces any that still waits, and the
/// first tween to finish runs it.
class EffectTweener : public Object {
public:
    using Callback = std::function<void()>;

    float shakeDuration = 0.5f;
    float shakeStrength = 0.2f;

    void ShakeObj(Node* objTransform);
    /// To a place on the canvas.
    void MoveObj(Node* objTransform, Vec3 target, float duration, Callback onCompleteFunction = {});
    void ScaleObj(Node* objTransform, Vec3 scaleTo, float duration, Callback onCompleteFunction = {});
    void ShakePosition(Node* objTransform, Callback onCompleteFunction, float strength, float duration);
    void DoFade(Group* canvasGroup, float fadeTo, Callback onCompleteFunction = {});
    void PunchScale(Node* objTransform, Vec3 vectorPuch, Callback onCompleteFunction = {});
    void OnComplete();

    void Fields(auto& field) {
        field("shakeDuration", shakeDuration);
        field("shakeStrength", shakeStrength);
    }

private:
    void CompleteWith(Tweening tween, Callback callback);

    Callback onComplete;
};

}  // namespace velliora
