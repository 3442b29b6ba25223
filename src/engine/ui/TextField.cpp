/*
 * Edits one line of text while it has the focus. Step passes what was typed to Type, which hands
 * the result to SetValue, even on frames without a key; that is what redraws the blinking cursor.
 * The signal goes out only if the value differs.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/text/Unicode.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFields.h"

namespace velliora {

REGISTER_WIDGET(TextField);

void TextField::Bind(FieldReader& field) {
    field("limit", limit);
    field("label", label);
    field.Optional("placeholder", placeholder);
}

void TextField::OnCreate() {
    ShowValue();
}

void TextField::OnHidden() {
    SetFocus(false);
}

void TextField::OnPointerClick(const PointerEvent&) {
    SetFocus(true);
}

void TextField::Step() {
    if (!focused) return;
    if (Input::PointerDown() && !GetRect().ScreenBounds().Contains(Input::PointerPosition())) return SetFocus(false);
    Type(Input::Get().Typed());
}

void TextField::SetValue(std::string text) {
    const bool isNew = text != value;
    value = std::move(text);
    ShowValue();
    if (isNew) changed.Emit();
}

void TextField::SetFocus(bool hasFocus) {
    // A field without focus must stop here when hidden, or it would end the typing of another
    // field.
    if (hasFocus == focused) return;
    focused = hasFocus;
    Input::Get().SetTyping(focused);
    ShowValue();
}

void TextField::Type(std::string_view typed) {
    // Works on code points, so backspace never leaves half of a UTF-8 sequence.
    std::u32string characters = DecodeUtf8(value);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == U'\n') SetFocus(false);
        if (character == U'\b' && !characters.empty()) characters.pop_back();
        // The label would take what follows a '<' for markup.
        if (character >= U' ' && character != U'<' && std::ssize(characters) < limit) characters += character;
    }
    SetValue(EncodeUtf8(characters));
}

void TextField::ShowValue() {
    if (!label) return;
    const bool blinkedOn = std::fmod(Time::UnscaledNow(), 1.0) < 0.6;
    // In its off phase, 0.4 of each second, the cursor is clear and not absent, so the line keeps
    // its width.
    label->SetText(value + (!focused ? "" : blinkedOn ? "|" : "<color=clear>|</color>"));
    if (placeholder) placeholder->SetActive(value.empty() && !focused);
}

}  // namespace velliora
