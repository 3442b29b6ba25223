/*
 * Plays a squash and a tilt side by side as two routines, started by a press or, for
 * `ImageEffect`, by a call. `Squash` owns the `onAnim` flag that keeps a second run from starting,
 * so it has to last at least as long as the rotation beside it. Hiding the widget cuts the effect
 * short.
 */
#include "ui/effects/UIButtonEffect.h"

#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIButtonEffect);
REGISTER_BEHAVIOUR(ImageEffect);

namespace {
constexpr float kStepSeconds = 0.1f;
const Vec3 kRebound{1.1f, 0.9f, 1};
const Vec3 kUpright{0};
}  // namespace

void UIButtonEffect::Bind(FieldReader& field) {
    field("vectorScale", vectorScale);
    field("vectorDefault", vectorDefault);
    field("vectorRotage", vectorRotage);
}

void UIButtonEffect::OnPointerDown(const PointerEvent&) {
    OnActive();
}

void UIButtonEffect::OnActive() {
    if (onAnim) return;
    Start(Tilt());
    Start(Squash(kStepSeconds));
}

// Puts the widget upright at its default scale and clears the flag here, so that an effect cut
// short neither shows in the pose nor blocks the next one.
void UIButtonEffect::OnHidden() {
    if (!std::exchange(onAnim, false)) return;
    StopTweens(node);
    node->SetScale(vectorDefault);
    node->SetEuler(kUpright);
}

Routine UIButtonEffect::Tilt() {
    co_await Tween(node).Rotate(vectorRotage, kStepSeconds);
    co_await Tween(node).Rotate(kUpright, kStepSeconds);
}

// Three steps against two in `Tilt`: by the time the flag clears, the rotation is over too.
Routine UIButtonEffect::Squash(float stepSeconds) {
    onAnim = true;
    node->SetScale(vectorDefault);
    co_await Tween(node).Scale(vectorScale, stepSeconds);
    co_await Tween(node).Scale(kRebound, stepSeconds);
    co_await Tween(node).Scale(vectorDefault, stepSeconds);
    onAnim = false;
}

void ImageEffect::Bind(FieldReader& field) {
    UIButtonEffect::Bind(field);
    field("timeAnim", timeAnim);
}

void ImageEffect::OnActive() {
    if (onAnim) return;
    Start(Rock());
    Start(Squash(timeAnim));
}

Routine ImageEffect::Rock() {
    co_await Tween(node).Rotate(vectorRotage, timeAnim);
    // The turned sign is kept. From 5 degrees it rocks to 5, -5 and 0, and the next run goes to
    // -5, 5 and 0.
    vectorRotage = -vectorRotage;
    co_await Tween(node).Rotate(vectorRotage, timeAnim);
    co_await Tween(node).Rotate(kUpright, timeAnim);
}

}  // namespace velliora
