#pragma once

#include "progression_ui/boosts/BoostGauge.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;

/// Sells time on the income and reputation boosts, for ads or tickets. The first income boost is free.
class PanelAdBoost : public UIPanel {
public:
    PanelAdBoost() : UIPanel(UIPanelType::PanelAdBoost) {}

    void WatchVideo();
    static void BoostingMark();
    void UseTicket();
    void ActiveFreeTutorial();
    void WatchVideo_Reputation();
    static void BoostingMark_Reputation();
    void UseTicket_Reputation();
    void OpenShop();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    Routine ICheckShowTut();

    Ref<Button> btnAdsBoost, btnAdsBoostTicket, btnAdsBoostFree, btnClose, btnGoToShopPage;
    Ref<Button> btnAdsBoost_Reputation, btnAdsBoostTicket_Reputation;
    BoostGauge finance, reputation;
};

}  // namespace velliora
