/*
 * Sells one fixed store product, whose ID both the price label and the purchase use. The callback
 * handed to Shop::Buy closes the panel through UIManager, as the close button does.
 */
#include "shop/offers/PanelChristmasPack.h"

#include "shop/MyIAPManager.h"
#include "shop/ShopTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelChristmasPack);

void PanelChristmasPack::OnCreate() {
    PanelOffer::OnCreate();
    txtPrice->SetText(MyIAPManager::instance->GetProductPriceFromStore(Products::product_christmas_pack1));
}

void PanelChristmasPack::OnBuy() {
    PlayEffect(SoundID::BUTTON_CLICK);
    Shop::Buy(Products::product_christmas_pack1, this, [] { UIManager::instance->ClosePanelChristmasPack(); });
}

void PanelChristmasPack::OnClose() {
    PlayEffect(SoundID::BUTTON_CLICK);
    UIManager::instance->ClosePanelChristmasPack();
}

}  // namespace velliora
