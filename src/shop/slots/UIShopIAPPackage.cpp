/*
 * Drives a package that is laid out by hand and knows its offer only by the offerID set in the
 * layout. Bind checks that id against the catalogue, and Package() looks the offer up again
 * through it for the title, the price and the purchase. Step asks on each call whether the package
 * is still on offer, so a purchase made elsewhere hides it with no message between the two.
 */
#include "shop/slots/UIShopIAPPackage.h"

#include "foundation/numbers/TimeUtil.h"
#include "progression/RealTime.h"
#include "progression/research/ResearchManager.h"
#include "shop/ShopTools.h"
#include "world/CustomTimeManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIShopIAPPackage);

void UIShopIAPPackage::Bind(FieldReader& field) {
    field("txtTitle", txtTitle);
    field("txtPrice", txtPrice);
    field("btnBuy", btnBuy);
    field.Optional("txtTimeSale", txtTimeSale);
    field.Required("offerID", offerID);
    // Package() dereferences the same lookup without a check, so a wrong id has to be reported
    // here, while the layout is read.
    if (!Shop::Catalogue().GetIAPPackageByOfferID(offerID)) field.Source().Fail("the catalogue has no such package");
}

void UIShopIAPPackage::OnCreate() {
    OnTap(btnBuy, SoundID::BUTTON_CLICK, this, &UIShopIAPPackage::OnBuy);
}

void UIShopIAPPackage::OnShown() {
    txtTitle->SetText(Package().titleDeal);
    txtPrice->SetText(Shop::PriceText(Package()));
}

void UIShopIAPPackage::Step() {
    if (!IsOnOffer()) return node->SetActive(false);
    if (txtTimeSale) txtTimeSale->SetText(TimeUtil::TimeToNewDay(SecondsToNewDay()));
}

const OfferData& UIShopIAPPackage::Package() const {
    return *Shop::Catalogue().GetIAPPackageByOfferID(offerID);
}

bool UIShopIAPPackage::IsOnOffer() const {
    const PlayerData& player = ProfileManager::PlayerData();
    if (player.IsBoughtIAPPackage(offerID)) return false;
    switch (offerID) {
        case OfferID::NoAds2:
            // One set flag of the three is enough to take this combo off offer.
            return !player.ResourceSave.activeRemoveAds && !player.researchManager->IBRP1 &&
                   !player.researchManager->IBRP2;
        // Every other day by the game's clock, whose new day the countdown shows.
        case OfferID::WareHouse_SuperTastyPackage: return player.timeManager->Now().Day() % 2 == 1;
        default: return true;
    }
}

void UIShopIAPPackage::OnBuy() {
    // Read before the purchase starts, so the reward panel goes by what the player owned
    // beforehand, whatever the purchase changes.
    const bool hasSkin = offerID == OfferID::Vip1Pack && !ProfileManager::PlayerData().ResourceSave.activePremiumSuit;
    Shop::Buy(Package().productID, this, [this, hasSkin] { Shop::ShowRewards(Package(), hasSkin); });
}

}  // namespace velliora
