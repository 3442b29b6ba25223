/*
 * Fills `options` with one button for each name and toggles `list` on a tap. A choice by the
 * player goes through `Choose`, which emits `changed`; `SetValue` from code changes the label
 * silently.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFields.h"

namespace velliora {

REGISTER_WIDGET(Dropdown);

void Dropdown::Bind(FieldReader& field) {
    Button::Bind(field);
    field.Required("option", option);
    field("label", label);
    field("list", list);
    field("options", options);
}

void Dropdown::OnCreate() {
    clicked.Connect(this, [this] { SetOpen(!IsOpen()); });
    SetOpen(false);
}

void Dropdown::OnHidden() {
    Button::OnHidden();
    // `OnHidden` may come when the list is already gone.
    if (list) SetOpen(false);
}

void Dropdown::Step() {
    if (!IsOpen() || !Input::PointerDown()) return;
    const auto isPressed = [](const Rect* rect) {
        return rect && rect->ScreenBounds().Contains(Input::PointerPosition());
    };
    // A press on the dropdown itself is left to `clicked`. Closing here as well would make that
    // same tap open the list again.
    if (!isPressed(&GetRect()) && !isPressed(list->Get<Rect>())) SetOpen(false);
}

void Dropdown::SetOptions(std::vector<std::string> names, int selected) {
    optionNames = std::move(names);
    options->DestroyChildren();
    for (int index = 0; index < std::ssize(optionNames); ++index) {
        Button* button = Instantiate<Button>(option, options);
        button->node->name = "option" + std::to_string(index);
        button->clicked.Connect(this, [this, index] { Choose(index); });
        if (Text* text = button->node->GetInChildren<Text>()) text->SetText(optionNames[index]);
    }
    SetValue(selected);
}

void Dropdown::SetValue(int index) {
    value = index;
    // An index outside the names, such as -1, is kept as the value and shows an empty label.
    label->SetText(index >= 0 && index < std::ssize(optionNames) ? optionNames[index] : "");
}

bool Dropdown::IsOpen() const {
    return list->IsActive();
}

void Dropdown::SetOpen(bool open) {
    list->SetActive(open);
}

void Dropdown::Choose(int index) {
    SetOpen(false);
    if (index == value) return;
    // Set before the signal, so listeners already read the new `Value`.
    SetValue(index);
    changed.Emit(index);
}

}  // namespace velliora
