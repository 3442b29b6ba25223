/*
 * Declares the panel for the marketing campaign boost. Its contents are set up again at each
 * showing, since OnShown does nothing but call OnSetup, so setup has to cope with being run many
 * times on the same panel.
 */
#pragma once

#include "progression_ui/boosts/BoostGauge.h"
#include "ui/UIPanel.h"

namespace velliora {

class Button;

/// Sells time on the marketing campaign, gives the first for free, and advertises VIP marketing.
class PanelMarketingCampaign : public UIPanel {
public:
    PanelMarketingCampaign() : UIPanel(UIPanelType::PanelMarketingCampaign) {}

    void OnSetup();
    void OnActiveWatchADSCampaign();
    // Static, so it can be passed on as a plain callback; it has no panel to work on and must
    // reach one by other means.
    static void OnActiveWatchADSCampaignSuccess();
    void OnActiveTicket();
    void OnFreeActiveWatchADSCampaign();
    void OnGoToShop();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override { OnSetup(); }
    void Step() override;

private:
    Routine ICheckShowTut();

    Ref<Button> btnClose, btnWatchAdsCampaign, btnWatch_Ticket, btnFreeAdsCampaign, btnGoToShop;
    Ref<Text> txt_AdsSpawnRateIncreaseUI, txt_AdsVIPRateIncreaseUI;
    Ref<Text> txt_IAPSpawnRateVIPIncreaseUI, txt_IAPVIPRateVIPIncreaseUI;
    BoostGauge campaign;
    Ref<Node> objInApp, objVIPActive;
};

}  // namespace velliora
