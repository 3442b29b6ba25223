/*
 * One popup serves several packs. SetupIAPPackge stores the offer ID, shows the matching view and
 * title and fills in the price; OnBuy then looks the offer up again by that stored ID.
 * SetupIAPPackge therefore has to run before the buy button can sell the intended pack.
 */
#include "shop/offers/PanelIAPPackage.h"

#include "shop/ShopTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelIAPPackage);

namespace {

// Row i of kViews describes objPackages[i], so the table and the bound list must keep the same
// order.
struct View {
    OfferID offerID;
    int titleText;
};

constexpr View kViews[] = {{OfferID::Vip2Pack, 152}, {OfferID::Vip3Pack, 153}, {OfferID::AdvancedChestPack, 154}};

}  // namespace

void PanelIAPPackage::Bind(FieldReader& field) {
    PanelOffer::Bind(field);
    field("txtTitle", txtTitle);
    field("objPackages", objPackages);
    // SetupIAPPackge indexes kViews by position in objPackages, so a longer list would read past
    // the end of the table.
    if (objPackages.size() != std::size(kViews)) field.Source().Fail("objPackages needs one view for each pack");
}

void PanelIAPPackage::SetupIAPPackge(OfferID offerID) {
    currentOfferId = offerID;
    for (std::size_t i = 0; i < objPackages.size(); ++i) {
        const bool isShown = kViews[i].offerID == offerID;
        SetShown(objPackages[i], isShown);
        if (isShown) txtTitle->SetText(GameText::GetTextByID(kViews[i].titleText));
    }
    const OfferData* offer = Shop::Catalogue().GetIAPPackageByOfferID(offerID);
    // An ID the catalogue doesn't know leaves the price blank, and OnBuy then does nothing.
    txtPrice->SetText(offer ? Shop::PriceText(*offer) : "");
}

void PanelIAPPackage::OnBuy() {
    PlayEffect(SoundID::BUTTON_CLICK);
    const OfferData* offer = Shop::Catalogue().GetIAPPackageByOfferID(currentOfferId);
    if (!offer) return;
    // Worked out before the purchase, which may itself change activeGoldenSuit, and captured by
    // value together with a copy of the offer.
    const bool hasSkin = (currentOfferId == OfferID::Vip2Pack || currentOfferId == OfferID::Vip3Pack) &&
                         !ProfileManager::PlayerData().ResourceSave.activeGoldenSuit;
    Shop::Buy(offer->productID, this, [offer = *offer, hasSkin] {
        Shop::ShowRewards(offer, hasSkin);
        UIManager::instance->ClosePanelIAPPackage();
    });
}

void PanelIAPPackage::OnClose() {
    PlayEffect(SoundID::BUTTON_CLICK);
    UIManager::instance->ClosePanelIAPPackage();
}

}  // namespace velliora
