#pragma once

#include "ui/UIPanel.h"

namespace velliora {

enum class ItemType;

/// A chest as it opens, and the cards that it held.
class PanelReward : public UIPanel {
public:
    PanelReward() : UIPanel(UIPanelType::PanelReward) {}

    void ShowBoxReward(ItemType type);
};

}  // namespace velliora
