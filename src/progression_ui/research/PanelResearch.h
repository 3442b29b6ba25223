#pragma once

#include "ui/UIPanel.h"

namespace velliora {

/// The tree of dishes and drinks to research.
class PanelResearch : public UIPanel {
public:
    PanelResearch() : UIPanel(UIPanelType::PanelTechnology) {}

    void OnOpen();
};

}  // namespace velliora
