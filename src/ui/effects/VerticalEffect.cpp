/*
 * Repeats a bob from the place the widget had on its first frame, with a pause length drawn once
 * for each widget.
 */
#include "ui/effects/VerticalEffect.h"

#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(VerticalEffect);

namespace {
constexpr float kLegSeconds = 1;
}

void VerticalEffect::Bind(FieldReader& field) {
    field("vectorOffset", vectorOffset);
}

void VerticalEffect::OnFirstFrame() {
    pointStart = node->Position();
    // The timer starts full, so the first bob begins at the first `Step`.
    timeEffect = timeEffectSetting = Random::Range(1.0f, 2.0f);
}

void VerticalEffect::Step() {
    // The wait counts from the start of a bob, alongside it. If it runs out first, the next bob
    // holds until `onAnim` clears.
    if (timeEffect < timeEffectSetting) {
        timeEffect += Time::Delta();
    } else if (!onAnim) {
        OnActive();
        timeEffect = 0;
    }
}

void VerticalEffect::OnActive() {
    if (std::exchange(onAnim, true)) return;
    node->SetPosition(pointStart);
    Tween(node).Move(pointStart + Vec3(vectorOffset, 0), kLegSeconds).With(Ease::InOutSine).Loop(2).OnComplete([this] {
        onAnim = false;
    });
}

}  // namespace velliora
