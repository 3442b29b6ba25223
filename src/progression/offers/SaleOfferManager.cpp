/*
 * Looks up time-limited offers by ID and flips them between on and off when their end moment has
 * passed.
 */
#include "progression/offers/SaleOfferManager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "progression/RealTime.h"

namespace velliora {

std::string SaleOfferManager::GetOfferEndTime(OfferID offerID) const {
    const TimeOfferLimit* offer = FindBy(timeOfferLimitsShop, &TimeOfferLimit::offerId, offerID);
    return offer ? offer->timeEnd : "";
}

bool SaleOfferManager::CheckTimeOffer(OfferID offerID) {
    for (TimeOfferLimit& offer : timeOfferLimitsShop) {
        if (offer.offerId != offerID || SecondsUntil(offer.timeEnd) > 0) continue;
        offer.able = !offer.able;
        // The new end does not build on the old one, so an offer flips once per call, however long
        // ago it ended. A period of 2 hours gives 7200 seconds.
        offer.timeEnd = DateIn(offer.timeExists * 3600);
        return true;
    }
    return false;
}

bool SaleOfferManager::CheckCountOfLimitTimeOffer() {
    countUnable = static_cast<int>(std::ranges::count(timeOfferLimitsShop, false, &TimeOfferLimit::able));
    return false;
}

}  // namespace velliora
