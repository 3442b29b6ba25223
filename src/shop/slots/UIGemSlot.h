#pragma once

#include "shop/slots/UIShopSlot.h"

namespace velliora {

/// A pack of gems from the store, or the day's free gems.
class UIGemSlot : public UIShopSlot {
public:
    void InitData(const OfferData& offer) override;
    void OnBuy() override;

    void Bind(FieldReader& field) override;
    void Step() override { LoadInfoFreeGemAdsState(); }

private:
    bool IsFree() const { return currentOfferData.offerID == OfferID::GemAds; }
    void LoadInfoFreeGemAdsState();
    void OnClaimFreeCheck();

    int reward = 0;
    Ref<Node> btnWatchAds, notifyADS, BlockADS, TicketADS;
};

}  // namespace velliora
