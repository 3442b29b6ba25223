#pragma once

#include "ui/UIPanel.h"

namespace velliora {

/// The seven days of login rewards.
class PanelDailyReward : public UIPanel {
public:
    PanelDailyReward() : UIPanel(UIPanelType::PanelDailyReward) {}

    void InitUI();
};

}  // namespace velliora
