/*
 * Owns the shop's top-level wiring: the close and restore buttons, the tab bar and the scroll. The
 * tab bar and the scroll don't hold each other; they meet through the static instance, which
 * OnCreate sets before anything else.
 */
#include "shop/panels/UIShopManager.h"

#include "engine/ui/Layout.h"
#include "shop/MyIAPManager.h"
#include "shop/panels/UIScroll.h"
#include "shop/panels/UIShopTabButton.h"
#include "shop/panels/UIShopTabGroup.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIShopManager);

void UIShopManager::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("closeButton", closeButton);
    field("rectReBuild", rectReBuild);
    field("tabGroup", tabGroup);
    field("scrollManager", scrollManager);
    field("btnRestorePurchase", btnRestorePurchase);
}

void UIShopManager::OnCreate() {
    instance = this;
    UIPanel::OnCreate();
    closeButton->clicked.Connect(this, &UIShopManager::OnClose);
    btnRestorePurchase->clicked.Connect(this, &UIShopManager::RestorePurchase);
    SetShown(btnRestorePurchase, Products::IsApplePlatform());
}

void UIShopManager::OnClose() {
    // The shop is left at the top with its first tab selected, ready for the next opening. Passing
    // false selects the tab without starting a new glide. listTabs must not be empty.
    scrollManager->ResetScroll();
    tabGroup->OnSelected(tabGroup->listTabs.front(), false);
    UIManager::instance->ClosePanelShop();
}

void UIShopManager::RestorePurchase() {
    MyIAPManager::instance->RestorePurchases();
}

void UIShopManager::ReBuildUI() {
    Layout::Rebuild(rectReBuild);
}

}  // namespace velliora
