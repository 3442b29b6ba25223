#pragma once

#include <string>
#include <vector>

#include "shop/OfferID.h"

namespace velliora {

/// An offer that is on for one period and off for the next.
struct TimeOfferLimit {
    std::string timeEnd;
    double timeExists = 0;  ///< The period, in hours.
    OfferID offerId{};
    bool able = false;
};

/// Keeps the periods of time-limited offers. They live in memory only.
class SaleOfferManager {
public:
    std::vector<TimeOfferLimit> timeOfferLimitsShop;

    std::string GetOfferEndTime(OfferID offerID) const;
    /// Starts the offer's next period if the current one is over, and says whether it did.
    bool CheckTimeOffer(OfferID offerID);
    /// Recounts the offers that are off. No number of them is a limit, so the answer is always false.
    bool CheckCountOfLimitTimeOffer();

    // Periods turn over in CheckTimeOffer alone, so these moments need no work.
    void InitData() {}
    void UpdateTime() {}
    void BuyOrEndOfTime(OfferID) {}

private:
    int countUnable = 0;
};

}  // namespace velliora
