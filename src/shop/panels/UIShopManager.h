#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class UIScroll;
class UIShopTabGroup;

/// The shop: a bar of tabs over one long scroll of pages.
class UIShopManager : public UIPanel {
public:
    static inline Ref<UIShopManager> instance;

    UIShopManager() : UIPanel(UIPanelType::PanelShop) {}

    Ref<UIShopTabGroup> tabGroup;
    Ref<UIScroll> scrollManager;

    void OnClose();
    void RestorePurchase();
    void ReBuildUI();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override { ReBuildUI(); }

private:
    Ref<Button> closeButton, btnRestorePurchase;
    Ref<Node> rectReBuild;
};

}  // namespace velliora
