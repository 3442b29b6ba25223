#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class UIShopTabGroup;

/// The shop.
class UIShopManager : public UIPanel {
public:
    UIShopManager() : UIPanel(UIPanelType::PanelShop) {}

    Ref<UIShopTabGroup> tabGroup;
};

}  // namespace velliora
