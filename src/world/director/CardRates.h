#pragma once

namespace velliora {

class CardManager;

/// What the player's cards do for the restaurant, copied when a world loads.
struct CardRates {
    float financeRate = 1;
    float customerSpeedRate = 1;
    float popularityRate = 1;
    float tipBaseRate = 0.15f;
    float customerEatingTimeRate = 1;
    float waiterSpeedRate = 1;
    float customerWCTimeRate = 1;
    float tipChefRateCard = 1;
    float tipReceptionRate = 1;
    float chefCookTimeRate = 1;
    float deliciousRate = 1;
    float receptionOrderTimeRate = 1;
    float restaurantPopularityRate = 1;
    float customerWaitTimeRate = 1;
    float tipWaiterRateCard = 1;
    float cleanerSpeedRate = 1;
    float cleanerWorkTimeRate = 1;
    float tipCleanerRateCard = 1;

    void CopyRatesFrom(CardManager& cards);
};

}  // namespace velliora
