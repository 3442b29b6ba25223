/*
 * Shows one card that can be bought once and follows its ownership. InitData stores the card and
 * page name, OnShown writes the texts that depend on them, and Step checks ownership and switches
 * the button. InitData therefore has to come before OnShown.
 */
#include "shop/slots/UICardIAP.h"

#include "progression/cards/CardManager.h"
#include "shop/ShopTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UICardIAP);

namespace {
constexpr int kOwnedText = 183;
}

void UICardIAP::Bind(FieldReader& field) {
    field("nameText", nameText);
    field("descriptionText", descriptionText);
    field("priceText", priceText);
    field("valueDescription", valueDescription);
    field("icon", icon);
    field("buyButton", buyButton);
    field.Required("rewardIcons", rewardIcons);
    field.Required("sprsBtnBuyState", sprsBtnBuyState);
}

void UICardIAP::OnCreate() {
    OnTap(buyButton, SoundID::BUTTON_CLICK, this, &UICardIAP::BuyCardOffer);
}

void UICardIAP::InitData(const CardIAP& card, TabName shopName) {
    _CurrentCardIAP = card;
    _shopName = shopName;
    priceText->SetText(Shop::PriceText(card));
    icon->SetSprite(card.icon);
    // Exactly one of the two icons is shown, depending on the page the card is on.
    SetShown(rewardIcons[0], IsOffline());
    SetShown(rewardIcons[1], !IsOffline());
}

void UICardIAP::OnShown() {
    strOwner = GameText::GetTextByID(kOwnedText);
    nameText->SetText(ToUpper(_CurrentCardIAP.GetName()));
    descriptionText->SetText(_CurrentCardIAP.GetDes());
    // The same number reads as hours on the offline page and as a percentage elsewhere: an
    // extraValue of 50 on the finance page gives +50%.
    const std::string unit = IsOffline() ? " " + ToLower(GameText::GetTextByID(Shop::kHoursText)) : "%";
    valueDescription->SetText(FormatText("<color=#63FF26>+{0}{1}</color>", _CurrentCardIAP.extraValue, unit));
}

void UICardIAP::Step() {
    // Checked on every step, so the button locks and the price gives way to the owned text without
    // any signal from the purchase.
    const bool isOwned = ProfileManager::PlayerData().cardManager->IsOwnedCardIAP(_CurrentCardIAP.id);
    buyButton->SetInteractable(!isOwned);
    buyButton->node->Get<Image>()->SetSprite(sprsBtnBuyState[isOwned ? 1 : 0]);
    if (isOwned) priceText->SetText(strOwner);
}

void UICardIAP::BuyCardOffer() {
    // No callback is needed, because Step notices the new ownership by itself.
    Shop::Buy(_CurrentCardIAP.productID, this, {});
}

}  // namespace velliora
