/*
 * Checks that a timed offer changes state when its end time comes.
 */
#include "progression/offers/SaleOfferManager.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

using SaleOfferTest = EngineTest;

TEST_F(SaleOfferTest, AnOfferFlipsOnceItsPeriodIsOver) {
    SaleOfferManager offers;
    offers.timeOfferLimitsShop = {{"2030-01-07T12:00:01", 2, OfferID::Gem1, true}};
    EXPECT_FALSE(offers.CheckTimeOffer(OfferID::Gem1));
    now = now + TimeSpan::FromSeconds(1);
    // Asking for Gem2 must not use up the flip that Gem1 reports next.
    EXPECT_FALSE(offers.CheckTimeOffer(OfferID::Gem2));
    EXPECT_TRUE(offers.CheckTimeOffer(OfferID::Gem1));
    EXPECT_FALSE(offers.timeOfferLimitsShop[0].able);
    // The period is 2 hours: 12:00:01 becomes 14:00:01.
    EXPECT_EQ(offers.GetOfferEndTime(OfferID::Gem1), "2030-01-07T14:00:01");
}

}  // namespace
}  // namespace velliora
