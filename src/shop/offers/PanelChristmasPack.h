#pragma once

#include "shop/offers/PanelOffer.h"

namespace velliora {

/// Sells the Christmas event's pass, and the gifts that come with it.
class PanelChristmasPack : public PanelOffer {
public:
    PanelChristmasPack() : PanelOffer(UIPanelType::PanelChristmasPack) {}

    void OnBuy() override;
    void OnClose() override;

    void OnCreate() override;
};

}  // namespace velliora
