/*
 * Sends each click through SetOn, which does nothing for the state it already has, so `changed`
 * reports real changes only.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/WidgetFields.h"

namespace velliora {

REGISTER_WIDGET(Toggle);

void Toggle::Bind(FieldReader& field) {
    Button::Bind(field);
    field("on", on);
}

void Toggle::OnCreate() {
    clicked.Connect(this, [this] { SetOn(!on); });
    ShowState();
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    on = value;
    ShowState();
    changed.Emit(on);
}

void Toggle::ShowState() {
    // Either child may be missing.
    if (Node* look = node->Find("on")) look->SetActive(on);
    if (Node* look = node->Find("off")) look->SetActive(!on);
}

}  // namespace velliora
