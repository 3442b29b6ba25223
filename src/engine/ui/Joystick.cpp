/*
 * Turns a press or drag on the pad into a direction at most 1 long, which goes to Input and moves
 * the knob; lifting the pointer or hiding sends zero.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/WidgetFields.h"

namespace velliora {
namespace {

constexpr float kTravel = 0.35f;  // of the joystick's size

}  // namespace

REGISTER_WIDGET(Joystick);

void Joystick::Bind(FieldReader& field) {
    field("knob", knob);
}

void Joystick::OnHidden() {
    Tilt(Vec2(0));
}

void Joystick::OnPointerUp(const PointerEvent&) {
    Tilt(Vec2(0));
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Area pad = GetRect().ScreenBounds();
    // On a pad 200 pixels wide, 35 pixels right of the centre gives 35 / (200 * 0.35) = 0.5.
    if (!pad.IsEmpty()) Tilt((event.position - pad.Center()) / (pad.Size() * kTravel));
}

void Joystick::Tilt(Vec2 direction) {
    value = direction / std::max(glm::length(direction), 1.0f);
    Input::Get().SetStick(value);
    if (knob) knob->SetPosition(value * GetRect().Size() * kTravel);
}

}  // namespace velliora
