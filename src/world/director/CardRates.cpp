/*
 * Takes a snapshot of the card bonuses as plain numbers, so later card changes have no effect here
 * until CopyRatesFrom runs again. Until the first copy the defaults in the header apply.
 */
#include "world/director/CardRates.h"

#include "progression/cards/CardManager.h"

namespace velliora {

void CardRates::CopyRatesFrom(CardManager& cards) {
    constexpr float kTipShare = 0.1f;

    financeRate = cards.GetFinanceRate();
    customerSpeedRate = cards.GetCustomerSpeedRate();
    popularityRate = cards.GetRestaurantPopularityRate();
    // Satisfaction is scaled to a tenth to become a tip share: a rate of 1.5 gives 0.15.
    tipBaseRate = cards.GetCustomerSatisfactionRate() * kTipShare;
    customerEatingTimeRate = cards.GetCustomerEatingTimeRate();
    waiterSpeedRate = cards.GetWaiterSpeedRate();
    customerWCTimeRate = cards.GetCustomerWCTimeRate();
    tipChefRateCard = cards.GetTipChefRate();
    tipReceptionRate = cards.GetTipReceptionRate();
    chefCookTimeRate = cards.GetChefCookingTimeRate();
    deliciousRate = cards.GetDeliciousFoodRate();
    receptionOrderTimeRate = cards.GetReceptionistOrderTimeRate();
    // The same source as popularityRate, so the two fields are equal after a copy.
    restaurantPopularityRate = cards.GetRestaurantPopularityRate();
    customerWaitTimeRate = cards.GetCustomerWaitingTimeRate();
    tipWaiterRateCard = cards.GetTipWaiterRate();
    cleanerSpeedRate = cards.GetCleanerSpeedRate();
    cleanerWorkTimeRate = cards.GetCleanerWorkingTimeRate();
    tipCleanerRateCard = cards.GetTipCleanerRate();
}

}  // namespace velliora
