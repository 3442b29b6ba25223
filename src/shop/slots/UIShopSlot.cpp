/*
 * Fills the shop's offer slots and connects their buy button. InitData has to run first, because
 * it copies the offer that the purchase and OnShown read later. The button is tied to the virtual
 * OnBuy, so each kind of slot decides how it is paid for, and BuyFromStore serves those sold
 * through the store.
 */
#include "shop/slots/UIShopSlot.h"

#include "shop/ShopTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIADTicketsSlot);
REGISTER_BEHAVIOUR(UISaleOffSlot);

namespace {
constexpr int kTicketsText = 168;
}

void UIShopSlot::Bind(FieldReader& field) {
    field("icon", icon);
    field("buyButton", buyButton);
    field("priceText", priceText);
    field("titleText", titleText);
}

void UIShopSlot::OnCreate() {
    OnTap(buyButton, SoundID::BUTTON_CLICK, this, &UIShopSlot::OnBuy);
}

void UIShopSlot::InitData(const OfferData& offer) {
    currentOfferData = offer;
    icon->SetSprite(offer.icon);
    priceText->SetText(ToText(offer.price));
    titleText->SetText(offer.titleDeal);
}

void UIShopSlot::BuyFromStore() {
    Shop::Buy(currentOfferData.productID, this, [this] { Shop::ShowRewards(currentOfferData); });
}

void UIADTicketsSlot::InitData(const OfferData& offer) {
    UIShopSlot::InitData(offer);
    // Replaces the bare number that the base has just written, so it must follow the base call.
    priceText->SetText(Shop::PriceText(offer));
}

void UIADTicketsSlot::OnShown() {
    // The offer must hold at least one reward, since front() is undefined on an empty list.
    const int reward = currentOfferData.itemRewards.front().amount;
    titleText->SetText(ToText(reward) + " " + GameText::GetUpperTextByID(kTicketsText));
}

void UISaleOffSlot::Bind(FieldReader& field) {
    UIShopSlot::Bind(field);
    field("limitText", limitText);
}

void UISaleOffSlot::ChangeTimeTextOffer(const std::string& text) {
    limitText->SetText(text);
}

}  // namespace velliora
