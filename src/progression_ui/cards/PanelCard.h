#pragma once

#include "ui/UIPanel.h"

namespace velliora {

/// The card collection.
class PanelCard : public UIPanel {
public:
    PanelCard() : UIPanel(UIPanelType::PanelCard) {}

    bool HasCardItems() const;
    void ReloadAllCard();
};

}  // namespace velliora
