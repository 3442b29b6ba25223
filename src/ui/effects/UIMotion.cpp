/*
 * Scales a widget on press and release, or runs an item's flight, as the bound flags say. The
 * flight is a chain in which each stage starts the next: the spin out to the first point, a short
 * hover, the move to the target, then the callback and the item's end.
 */
#include "ui/effects/UIMotion.h"

#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIMotion);

namespace {
constexpr float kHoverSeconds = 0.25f;
}

void UIMotion::Bind(FieldReader& field) {
    field("b_Button", b_Button);
    field("f_DurationButton", f_DurationButton);
    field("v_ScaleUp", v_ScaleUp);
    field("v_ScaleDown", v_ScaleDown);
    field("b_Move", b_Move);
    field.Optional("trs_Target", trs_Target);
    field("b_FirstMove", b_FirstMove);
    field("trs_FirstTarget", trs_FirstTarget);
    field("f_DurationMove", f_DurationMove);
    field("f_DurationFirstMove", f_DurationFirstMove);
    field("f_DurationRotage", f_DurationRotage);
    field("f_RotageTo", f_RotageTo);
}

// Call it before the first frame, which is when the flight reads the point. The callback runs at
// the end of the whole flight, not at this first point.
void UIMotion::SetFirstTargetMove(Vec3 target, std::function<void()> onArrival) {
    trs_FirstTarget = target;
    action = std::move(onArrival);
}

void UIMotion::OnFirstFrame() {
    if (!b_FirstMove) return;
    // A random end angle keeps items launched together from turning alike.
    f_RotageTo.z = static_cast<float>(Random::Range(0, 360));
    Tween(node).MoveWorld(trs_FirstTarget, f_DurationFirstMove).OnComplete([this] { StartWaitMove(); });
    Tween(node).Rotate(f_RotageTo, f_DurationRotage);
}

void UIMotion::StartWaitMove() {
    Start(WaitThenMove());
}

Routine UIMotion::WaitThenMove() {
    co_await Seconds(kHoverSeconds);
    OnMoveTarget();
}

void UIMotion::OnMoveTarget() {
    // Without `b_Move` or a target the chain stops here: the callback does not run and the item
    // stays.
    if (!b_Move || !trs_Target) return;
    Tween(node).MoveWorld(trs_Target->WorldPosition(), f_DurationMove).OnComplete([this] { CallAction(); });
}

void UIMotion::CallAction() {
    // The callback comes first, while the item still exists.
    if (action) action();
    node->Destroy();
}

void UIMotion::OnPointerDown(const PointerEvent&) {
    if (b_Button) Tween(node).Scale(v_ScaleDown, f_DurationButton);
}

void UIMotion::OnPointerUp(const PointerEvent&) {
    if (b_Button) Tween(node).Scale(v_ScaleUp, f_DurationButton);
}

}  // namespace velliora
