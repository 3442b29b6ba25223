/*
 * Writes a text, looked up by id in the current language, into the label found at creation. It
 * does so whenever it is shown, and on every Step if IsRunUpdate is set.
 */
#include "foundation/text/GetGameText.h"

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "foundation/text/GameText.h"

namespace velliora {

REGISTER_BEHAVIOUR(GetGameText);

void GetGameText::Bind(FieldReader& field) {
    field.Required("TextID", TextID);
    field("isUpper", isUpper);
    field("IsRunUpdate", IsRunUpdate);
}

void GetGameText::OnCreate() {
    label = node->Get<Text>();
}

void GetGameText::OnShown() {
    Refresh();
}

void GetGameText::Step() {
    if (IsRunUpdate) Refresh();
}

void GetGameText::Refresh() {
    if (label) label->SetText(isUpper ? GameText::GetUpperTextByID(TextID) : GameText::GetTextByID(TextID));
}

}  // namespace velliora
