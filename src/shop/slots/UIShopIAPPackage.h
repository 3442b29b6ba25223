#pragma once

#include "engine/scene/Behaviour.h"
#include "shop/OfferID.h"

namespace velliora {

class Button;
class Text;
struct OfferData;

/// A package whose contents the layout draws. It hides once it is no longer on offer.
class UIShopIAPPackage : public Behaviour {
public:
    void OnBuy();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    const OfferData& Package() const;
    bool IsOnOffer() const;

    Ref<Text> txtTitle, txtPrice, txtTimeSale;
    Ref<Button> btnBuy;
    OfferID offerID{};
};

}  // namespace velliora
