/*
 * Handles one tab's taps and looks, while the group decides which tab is selected. A tap calls the
 * group's OnSelected, which calls back Selected on this tab and Deselected on the others. Those
 * two change the sprite and icon colour and then emit their signals. The tab must sit below a
 * UIShopTabGroup in the scene, since OnCreate looks for it among the parents.
 */
#include "shop/panels/UIShopTabButton.h"

#include "progression/chests/BoxManager.h"
#include "shop/OfferData.h"
#include "shop/panels/UIScroll.h"
#include "shop/panels/UIShopManager.h"
#include "shop/panels/UIShopTabGroup.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIShopTabButton);

void UIShopTabButton::Bind(FieldReader& field) {
    field.Required("tabName", tabName);
    field.Required("colorsIcon", colorsIcon);
    field.Required("bgDeselect", bgDeselect);
    field.Required("bgSelect", bgSelect);
    field("icon", icon);
    field("backGround", backGround);
    field.Optional("notify", notify);
}

void UIShopTabButton::OnCreate() {
    uITabGroup = node->GetInParents<UIShopTabGroup>();
    // Passing true makes the tap scroll to the page as well as select the tab.
    OnTap(node->Get<Button>(), SoundID::TAB_SWITCH, this, [this] { uITabGroup->OnSelected(this, true); });
}

void UIShopTabButton::Step() {
    // Just the chest tab touches notify, so the other tabs may leave that field unbound.
    if (tabName == TabName::Chest) SetShown(notify, ProfileManager::PlayerData().boxManager->IsHasFreeChest());
}

void UIShopTabButton::OnPointerExit(const PointerEvent& /*event*/) {
    // Puts the plain look back on every tab but the selected one, and emits their onDeselect
    // again.
    uITabGroup->OnDeselected();
}

void UIShopTabButton::OnInit() {
    // Compares positions, so the tabs must stand in the same order as the pages. A tab without a
    // page gets index 0 and looks selected only if it is the first sibling.
    ShowLook(node->SiblingIndex() == UIShopManager::instance->scrollManager->GetIndexSelected(tabName));
}

void UIShopTabButton::Selected() {
    ShowLook(true);
    onSelect.Emit();
}

void UIShopTabButton::Deselected() {
    ShowLook(false);
    onDeselect.Emit();
}

void UIShopTabButton::ShowLook(bool isSelected) {
    backGround->SetSprite(isSelected ? bgSelect : bgDeselect);
    icon->SetColor(colorsIcon[isSelected ? 0 : 1]);
}

void UIShopTabButton::ChangeIcon(std::string sprite) {
    icon->SetSprite(std::move(sprite));
}

void UIShopTabButton::OnClose() {
    node->SetActive(false);
}

void UIShopTabButton::OnOpen() {
    node->SetActive(true);
}

}  // namespace velliora
