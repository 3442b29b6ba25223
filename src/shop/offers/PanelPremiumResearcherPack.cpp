/*
 * Offers one of two packs, chosen in OnShown from the player's research data. The choice is kept
 * in packType, from which ProductID derives the store ID used for the price, the catalogue lookup
 * and the purchase, so the three agree.
 */
#include "shop/offers/PanelPremiumResearcherPack.h"

#include "progression/research/ResearchManager.h"
#include "shop/MyIAPManager.h"
#include "shop/ShopTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelPremiumResearcherPack);

using enum PremiumResearcherPack;

void PanelPremiumResearcherPack::Bind(FieldReader& field) {
    PanelOffer::Bind(field);
    field("objPack1", objPack1);
    field("objPack2", objPack2);
}

void PanelPremiumResearcherPack::OnShown() {
    const ResearchManager& research = *ProfileManager::PlayerData().researchManager;
    // With both packs owned there is nothing to sell, so the panel closes before packType or the
    // views change.
    if (research.IBRP1 && research.IBRP2) return OnClose();
    // Owning just the second pack still offers Pack1; owning just the first offers Pack2.
    packType = research.IBRP1 ? Pack2 : Pack1;
    SetShown(objPack1, packType == Pack1);
    SetShown(objPack2, packType == Pack2);
    txtPrice->SetText(MyIAPManager::instance->GetProductPriceFromStore(ProductID()));
}

const char* PanelPremiumResearcherPack::ProductID() const {
    return packType == Pack1 ? Products::product_premium_researcher_pack1 : Products::product_premium_researcher_pack2;
}

void PanelPremiumResearcherPack::OnBuy() {
    const auto show = [this, offer = *Shop::Catalogue().GetResearcherPackByProductId(ProductID())] {
        Shop::ShowRewards(offer);
        OnClose();
    };
    // The callback uses this to close the panel, hence the WhileAlive wrapper around it.
    MyIAPManager::instance->Buy(ProductID(), WhileAlive(this, show));
}

void PanelPremiumResearcherPack::OnClose() {
    UIManager::instance->ClosePanelPremiumResearcherPack();
}

}  // namespace velliora
