/*
 * Keeps a value, its bar and its optional handle in step: a drag goes through SetValue, which
 * redraws and signals only on a change.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/WidgetFields.h"

namespace velliora {

REGISTER_WIDGET(Slider);

void Slider::Bind(FieldReader& field) {
    field("value", value);
    field("interactable", interactable);
    field("fill", fill);
    field.Optional("handle", handle);
}

void Slider::OnCreate() {
    // A choice made in the layout wins over this default.
    GetRect().hits = GetRect().hits.value_or(interactable);
    ShowValue();
}

void Slider::SetValue(float newValue) {
    newValue = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    changed.Emit(value);
}

void Slider::ShowValue() {
    fill->SetAmount(value);
    if (handle) handle->SetAnchor({value, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    const Area bar = GetRect().ScreenBounds();
    // On a bar from 100 to 300, a pointer at 250 gives 0.75.
    SetValue((event.position.x - bar.min.x) / bar.Size().x);
}

}  // namespace velliora
