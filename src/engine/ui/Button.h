#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace velliora {

/// Gives under the finger and tells of a tap. Its node's own scale is left alone, for tweens to use.
class Button : public Widget, public PressHandler, public ClickHandler {
public:
    /// `btnClose->clicked.Connect(this, &Panel::OnClose)`
    Signal<> clicked;

    /// One that is not turns grey and ignores taps, but still keeps them from what is behind it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void Bind(FieldReader& field) override;
    void OnHidden() override;
    void Affect(WidgetSurface& surface) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void SpringTo(float target);

    bool interactable = true;
    float press = 0.94f;
    float scale = 1;
    Job spring;
};

}  // namespace velliora
