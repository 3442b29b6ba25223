/*
 * Springs the button's scale to `press` under the finger and back to 1, and emits `clicked` if it
 * is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/time/Tween.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/WidgetSurface.h"

namespace velliora {
namespace {

constexpr float kSpringSeconds = 0.12f;

}  // namespace

REGISTER_WIDGET(Button);

void Button::Bind(FieldReader& field) {
    field("interactable", interactable);
    field("press", press);
}

void Button::OnHidden() {
    spring.Stop();
    // A stopped spring leaves the scale midway, so it is reset for the next showing.
    scale = 1;
}

void Button::Affect(WidgetSurface& surface) const {
    surface.grey |= !interactable;
    if (surface.forDrawing && scale != 1) {
        // The shift keeps the centre in place: at scale 0.94 a centre of 100 goes to 94 + 6.
        surface.toScreen = surface.toScreen * Affine::Scaling(Vec2(scale), surface.area.Center() * (1 - scale));
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (interactable) SpringTo(press);
}

void Button::OnPointerUp(const PointerEvent&) {
    // Not tied to `interactable`, so a button disabled while held still springs back.
    SpringTo(1);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) clicked.Emit();
}

void Button::SpringTo(float target) {
    spring.Stop();
    spring = Tween(this)
                 .Value(scale, target, kSpringSeconds, [this](float value) { scale = value; })
                 .With(Ease::OutBack)
                 .Unscaled();
}

}  // namespace velliora
