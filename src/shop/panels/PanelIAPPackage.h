#pragma once

#include "ui/UIPanel.h"

namespace velliora {

enum class OfferID;

/// Sells one of the packs that the HUD offers.
class PanelIAPPackage : public UIPanel {
public:
    PanelIAPPackage() : UIPanel(UIPanelType::PanelIAPPackage) {}

    void SetupIAPPackge(OfferID offerID);
};

}  // namespace velliora
