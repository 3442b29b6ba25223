/*
 * Shows the sprite it is handed and opens a panel through UIManager when its button is clicked. It
 * has no Step of its own, so it faces the camera only as often as UpdateAngle is called.
 */
#include "ui/world/UIFoodOrderIcon.h"

#include "ui/PanelTools.h"
#include "ui/world/FaceCamera.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIFoodOrderIcon);

void UIFoodOrderIcon::Bind(FieldReader& field) {
    field("icon_img", icon_img);
    field("btnMenu", btnMenu);
}

void UIFoodOrderIcon::OnCreate() {
    btnMenu->clicked.Connect(this, &UIFoodOrderIcon::ShowMenu);
}

void UIFoodOrderIcon::UpdateAngle() {
    FaceCamera(*node);
}

void UIFoodOrderIcon::ShowIcon(const std::string& spr) {
    icon_img->SetSprite(spr);
}

void UIFoodOrderIcon::ShowMenu() {
    UIManager::instance->ShowPanelTech();
}

}  // namespace velliora
