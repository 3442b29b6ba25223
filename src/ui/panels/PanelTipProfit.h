#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Text;
struct AdReward;

/// The tips that this world's staff have collected, to take as they are or doubled by an ad or a ticket.
class PanelTipProfit : public UIPanel {
public:
    PanelTipProfit() : UIPanel(UIPanelType::PanelTipProfit) {}

    void OnClaim();
    void OnClaimVideo();
    void OnClaimX2Ticket();
    void GoToPanelCard();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override;

private:
    AdReward Tips(float factor);

    Ref<Text> txtProfitReceptionist, txtProfitWatier, txtProfitChef, txtProfitCleaner, txtTotal;
    Ref<Button> btnClaim, btnClaimX2, btnClaimX2Ticket, btnGoToCard, btnClose;
};

}  // namespace velliora
