#pragma once

#include "ui/UIPanel.h"

namespace velliora {

/// The warehouse's merge board.
class PanelWareHouse : public UIPanel {
public:
    PanelWareHouse() : UIPanel(UIPanelType::PanelWareHouse) {}

    void OnOpen();
};

}  // namespace velliora
