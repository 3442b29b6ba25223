/*
 * Checks the button each frame and switches the children, not its own node, so it keeps running
 * while they are hidden.
 */
#include "ui/effects/UIWhyDisabled.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Button.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIWhyDisabled);

void UIWhyDisabled::OnCreate() {
    button = node->GetInParents<Button>();
}

void UIWhyDisabled::LateStep() {
    for (int i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(!button->IsInteractable());
}

}  // namespace velliora
