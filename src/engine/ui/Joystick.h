#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace velliora {

/// A stick on the screen that drives `Input::Axis`.
class Joystick : public Widget, public PressHandler, public DragHandler {
public:
    /// At most 1 long.
    Vec2 Value() const { return value; }

    void Bind(FieldReader& field) override;
    void OnHidden() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Tilt(Vec2 direction);

    Vec2 value{0};
    Ref<Rect> knob;
};

}  // namespace velliora
