#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;
struct AdReward;

/// Keeps all staff awake for a while, for an ad or a ticket.
class PanelSkipSleepAds : public UIPanel {
public:
    PanelSkipSleepAds() : UIPanel(UIPanelType::PanelSkipSleepAds) {}

    void OnSKipAds();
    void OnSkipTicket();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;

private:
    AdReward StayAwake();

    Ref<Button> btnAds, btnTicket, btnClose;
};

}  // namespace velliora
