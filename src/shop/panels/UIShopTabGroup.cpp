/*
 * Keeps the one selected tab and brings the others in line with it. Selections come from taps,
 * from scrolling and from closing the shop, and all pass through OnSelected; its scroll flag tells
 * whether the page should follow.
 */
#include "shop/panels/UIShopTabGroup.h"

#include "engine/scene/Scripting.h"
#include "shop/panels/UIScroll.h"
#include "shop/panels/UIShopManager.h"
#include "shop/panels/UIShopTabButton.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIShopTabGroup);

void UIShopTabGroup::Bind(FieldReader& field) {
    field("listTabs", listTabs);
}

void UIShopTabGroup::OnFirstFrame() {
    for (const auto& tab : listTabs) tab->OnInit();
    // A selection made before the first frame is kept; otherwise the first tab is used, so the
    // list must not be empty.
    OnSelected(selectedTab ? selectedTab : listTabs.front(), false);
}

UIShopTabButton* UIShopTabGroup::GetTabButton(TabName tabName) const {
    for (const auto& tab : listTabs) {
        if (tab->tabName == tabName) return tab;
    }
    return nullptr;
}

void UIShopTabGroup::OnSelected(UIShopTabButton* tab, bool scroll) {
    if (tab && !tab->node->IsShown()) return;
    // Must be set before OnDeselected, which spares whatever selectedTab holds. With a null tab,
    // every tab is deselected.
    selectedTab = tab;
    OnDeselected();
    if (!tab) return;
    tab->Selected();
    if (scroll) UIShopManager::instance->scrollManager->ChangeTarget(tab->tabName);
}

void UIShopTabGroup::OnDeselected() {
    for (const auto& tab : listTabs) {
        if (tab.Get() != selectedTab.Get()) tab->Deselected();
    }
}

}  // namespace velliora
