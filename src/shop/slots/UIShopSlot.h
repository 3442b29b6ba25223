#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "shop/OfferData.h"

namespace velliora {

class Button;
class Image;
class Text;

/// One offer on a page: a picture, a title, a price and the button that buys it.
class UIShopSlot : public Behaviour {
public:
    /// Called before the slot is first shown.
    virtual void InitData(const OfferData& offer);
    virtual void OnBuy() {}
    virtual void ChangeTimeTextOffer(const std::string& /*text*/) {}

    void Bind(FieldReader& field) override;
    void OnCreate() override;

protected:
    /// Buys the offer from the store, and shows what it held.
    void BuyFromStore();

    Ref<Image> icon;
    Ref<Button> buyButton;
    Ref<Text> priceText, titleText;
    OfferData currentOfferData;
};

/// A pack of ad tickets.
class UIADTicketsSlot : public UIShopSlot {
public:
    void InitData(const OfferData& offer) override;
    void OnBuy() override { BuyFromStore(); }

    void OnShown() override;
};

/// An offer with a time limit.
class UISaleOffSlot : public UIShopSlot {
public:
    void ChangeTimeTextOffer(const std::string& text) override;

    void Bind(FieldReader& field) override;

private:
    Ref<Text> limitText;
};

}  // namespace velliora
