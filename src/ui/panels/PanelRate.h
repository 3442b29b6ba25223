#pragma once

#include "ui/UIPanel.h"

namespace velliora {

class Button;

/// Asks the player to rate the game in the store.
class PanelRate : public UIPanel {
public:
    PanelRate() : UIPanel(UIPanelType::PanelRate) {}

    void OnRate();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;

private:
    Ref<Button> closeBtn, btnRate;
};

}  // namespace velliora
