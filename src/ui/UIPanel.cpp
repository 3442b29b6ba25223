/*
 * Reads a panel's flags, then on creation enters the panel in the `UIManager` and insets its
 * content 100 units from the top on a tall screen.
 */
#include "ui/UIPanel.h"

#include "ui/PanelTools.h"

namespace velliora {

namespace {
constexpr float kNotchInset = 100;
}

void UIPanel::Bind(FieldReader& field) {
    field("isRegisterInUI", isRegisterInUI);
    field("IsFixContent", IsFixContent);
    field.Optional("Content", Content);
}

void UIPanel::OnCreate() {
    if (isRegisterInUI) UIManager::instance->RegisterPanel(panelType, node);
    if (IsFixContent && Content) Content->SetInset({0, IsTallScreen() ? kNotchInset : 0, 0, 0});
}

}  // namespace velliora
