/*
 * Checks that each lookup in ShopData finds its own kind of product, that two ids depend on the
 * store, and that gift pictures follow the amount.
 */
#include "shop/ShopData.h"

#include <gtest/gtest.h>

namespace velliora {
namespace {

TEST(ShopDataTest, FindsStoreProductsAndNothingElse) {
    const ShopData shop(false);
    EXPECT_EQ(shop.GetOfferDataByProductID("")->offerID, OfferID::GemAds);
    EXPECT_EQ(shop.GetOfferDataByProductID("ads_ticket_2")->itemRewards.at(0).amount, 30);
    EXPECT_EQ(shop.GetOfferDataByProductID("combo_pack2")->itemRewards.size(), 6u);
    // The lookup is by kind: the researcher pack is missing here, yet its own lookup finds it
    // below.
    for (const char* id : {"TimeSkip_1H", "research_premium_researcher_pack1", "gem6"}) {
        EXPECT_FALSE(shop.GetOfferDataByProductID(id)) << id;
    }
    EXPECT_TRUE(shop.GetResearcherPackByProductId("research_premium_researcher_pack1"));
    EXPECT_EQ(shop.GetCardByOfferID(CardIapProductType::FINANCIAL_MANAGER_100)->id, 5);
}

TEST(ShopDataTest, TwoProductsHaveOtherIdsOnApple) {
    for (const bool onApple : {false, true}) {
        const ShopData shop(onApple);
        // Each store knows just its own id: offline1_f on Apple, offline1 elsewhere.
        EXPECT_EQ(shop.GetOfferCardIAPDataByProductID("offline1_f") != nullptr, onApple);
        EXPECT_EQ(shop.GetOfferCardIAPDataByProductID("offline1") != nullptr, !onApple);
        EXPECT_EQ(shop.GetIAPPackageByOfferID(OfferID::NoAds)->productID, onApple ? "remove_ads" : "no_ads");
    }
}

TEST(ShopDataTest, AGiftsPictureSuitsItsAmount) {
    using enum ItemType;
    // Several amounts sit on the edges of the picture ranges: 15 tickets still get ticket_1 and 16
    // get ticket_2, while 1501 gems or 71 tickets are beyond the last range and get no picture.
    const std::pair<ItemPackage, const char*> cases[] = {{{Gem, 1500}, "GemPack03BestDeal"},
                                                         {{Gem, 1501}, ""},
                                                         {{ADTicket, 15}, "ticket_1"},
                                                         {{ADTicket, 16}, "ticket_2"},
                                                         {{ADTicket, 71}, ""},
                                                         {{NormalChest, 900}, "chest_2"},
                                                         {{Cash, 1}, ""}};
    const ShopData shop(false);
    for (const auto& [gift, sprite] : cases) {
        const ItemReward reward = shop.GetItemRewardFromGift(gift);
        EXPECT_EQ(reward.spr, sprite);
        // The amount is passed on even where no picture fits.
        EXPECT_EQ(reward.amount, gift.amount);
    }
}

}  // namespace
}  // namespace velliora
