/*
 * Gives an offer its localised title and finds a page's offer by name, answering null when the
 * name is no OfferID.
 */
#include "shop/OfferData.h"

#include "engine/core/Find.h"
#include "foundation/text/GameText.h"

namespace velliora {

std::string OfferData::GetTitleDeal() const {
    return GameText::GetTextOr(titleDealLocalizeID, titleDeal);
}

const OfferData* PageData::GetOfferData(std::string_view offerID) const {
    const auto id = ParseEnum<OfferID>(offerID);
    return id ? FindBy(offerDatas, &OfferData::offerID, *id) : nullptr;
}

}  // namespace velliora
