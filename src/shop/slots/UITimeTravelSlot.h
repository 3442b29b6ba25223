#pragma once

#include <string>

#include "shop/slots/UIShopSlot.h"

namespace velliora {

/// Some hours' earnings at once, for a time-skip ticket or else for gems.
class UITimeTravelSlot : public UIShopSlot {
public:
    void InitData(const OfferData& offer) override;
    void OnBuy() override;

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void Step() override;

private:
    void UpdateReward();
    void Refresh();

    Ref<Node> objHaveTicket, objTicketCount;
    Ref<Text> txtCash, txtTicketCount;
    Ref<Image> imgButtonGem;
    std::string sprEnough, sprNotenough;
    int reward = 0;              ///< Cash.
    int price = 0;               ///< Gems.
    float timeUpdateReward = 0;  ///< Seconds since the reward was worked out.
};

}  // namespace velliora
