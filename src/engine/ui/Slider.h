#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace velliora {

class Image;

/// A value from 0 to 1, shown as a bar. The player can move it only if it is interactable.
class Slider : public Widget, public DragHandler {
public:
    Signal<float> changed;

    float Value() const { return value; }
    /// Clamps; what is not a number counts as 0.
    void SetValue(float newValue);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    bool WantsDrag(Vec2 /*direction*/) const override { return interactable; }
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue();

    float value = 0;
    bool interactable = false;
    Ref<Image> fill;
    Ref<Rect> handle;
};

}  // namespace velliora
