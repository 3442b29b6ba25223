#pragma once

#include <vector>

#include "shop/offers/PanelOffer.h"

namespace velliora {

enum class OfferID;

/// Sells one of the packs that the HUD offers.
class PanelIAPPackage : public PanelOffer {
public:
    PanelIAPPackage() : PanelOffer(UIPanelType::PanelIAPPackage) {}

    void SetupIAPPackge(OfferID offerID);
    void OnBuy() override;
    void OnClose() override;

    void Bind(FieldReader& field) override;

private:
    Ref<Text> txtTitle;
    std::vector<Ref<Node>> objPackages;  ///< The experts' pack, the pros' pack and the chest pack.
    OfferID currentOfferId{};
};

}  // namespace velliora
