#pragma once

#include <string>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class Text;
struct AdReward;

/// What the two floating offers open: an amount, for one ad or one ticket.
class FreeOfferPanel : public UIPanel {
public:
    using UIPanel::UIPanel;

    void Bind(FieldReader& field) override;

protected:
    void ShowAmount(const std::string& amount);

    Ref<Text> txtValue;
    Ref<Button> btnAds, btnClose, btnTicket;
};

/// Some minutes of the restaurant's income. Turning it down makes the next offers larger.
class PanelFreeCashAds : public FreeOfferPanel {
public:
    PanelFreeCashAds() : FreeOfferPanel(UIPanelType::PanelFreeCashAds) {}

    void OnGetCashAds();
    void OnGetCashAdsSuccess();
    void OnGetCashTicket();
    void OnSkip();
    void OnClose();

    void OnCreate() override;
    void OnShown() override;

private:
    AdReward Cash();

    int cashValue = 0;
};

class PanelFreeGemAds : public FreeOfferPanel {
public:
    PanelFreeGemAds() : FreeOfferPanel(UIPanelType::PanelFreeGemAds) {}

    void OnGetGemAds();
    void OnGetGemAdsSuccess();
    void OnGetGemTicket();
    void OnClose();

    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    AdReward GemsByAd();

    int gemValue = 0;
};

}  // namespace velliora
