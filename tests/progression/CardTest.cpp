/*
 * Checks the card catalogue and CardManager, which keeps owned cards, characters and shop cards
 * and turns their levels into rates for the restaurant. Info gives the catalogue entry, so
 * expected values are computed from the same numbers the manager uses. A card of level n takes its
 * value from cardValues[n - 1], and Restart between the changes and the checks proves that the
 * collection is stored.
 */
#include "engine/core/Find.h"
#include "progression/cards/CardDataConfig.h"
#include "progression/cards/CardManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

// Cards whose value is taken off as a percentage, as in 1 - value / 100. At 100 the rate would
// reach zero, hence the upper bound in the catalogue test.
constexpr int kReducingCards[] = {4, 5, 6, 7, 9, 10, 12, 15};

class CardTest : public ProfileTest {
protected:
    static CardManager& Cards() { return *Player().cardManager; }
    static const CardInfo& Info(int id) { return *Config().cardData->GetCard(id); }
};

TEST_F(CardTest, EveryCardHasTextsAndFiveRisingLevels) {
    for (int id = 1; id <= 20; ++id) {
        SCOPED_TRACE(id);
        const CardInfo* card = Config().cardData->GetCard(id);
        ASSERT_TRUE(card);
        EXPECT_NE(card->GetName(), "");
        EXPECT_NE(card->GetDes(), "");
        EXPECT_NE(card->RarityToString(), "");
        ASSERT_EQ(card->MaxLevel(), 5);
        ASSERT_EQ(card->cardValues.size(), 5u);
        for (int level = 1; level <= 5; ++level) {
            // For level 1 this compares with ValueAt(0), so the first level must already be better
            // than no card.
            EXPECT_GT(card->ValueAt(level), card->ValueAt(level - 1));
            EXPECT_GT(card->cardAmountLevel[level - 1], 0);
        }
        if (Contains(kReducingCards, id)) {
            EXPECT_LT(card->ValueAt(5), 100);
        }
    }
}

TEST_F(CardTest, LevelsSpendSpareCopiesAndMoveTheRates) {
    EXPECT_EQ(Cards().GetWaiterSpeedRate(), 1);
    EXPECT_EQ(Cards().GetRestaurantPopularityRate(), 0);
    // Gives exactly the price of level 2, then 2 more. The upgrade spends the price and leaves the
    // 2 spare copies.
    Cards().AddCard(1, Info(1).cardAmountLevel[1]);
    Cards().AddCard(1, 2);
    Cards().UpgradeCard(1);
    Cards().AddCard(4, 1);
    Cards().AddCard(14, 1);
    // Card 7 is not owned, so the upgrade must do nothing, least of all create it.
    Cards().UpgradeCard(7);
    Restart();

    EXPECT_EQ(Cards().GetCardLevelByID(1), 2);
    EXPECT_EQ(Cards().GetCardAmountByID(1), 2);
    EXPECT_EQ(Cards().GetCardLevelByID(7), 0);
    EXPECT_FLOAT_EQ(Cards().GetWaiterSpeedRate(), 1 + Info(1).cardValues[1] / 100);
    EXPECT_FLOAT_EQ(Cards().GetChefCookingTimeRate(), 1 - Info(4).cardValues[0] / 100);
    // Popularity starts at 0 and takes the card's value as it is, while the speed and cooking
    // rates start at 1 and move by hundredths of it.
    EXPECT_FLOAT_EQ(Cards().GetRestaurantPopularityRate(), Info(14).cardValues[0]);
}

TEST_F(CardTest, ACharacterStopsAtLevelFiveAndCountsOnlyInItsWorld) {
    Cards().AddCharacter(11, 30);
    // Four upgrades lead from level 1 to 5 and use 24 of the 30 copies. The last two calls must
    // cost nothing, so 6 remain.
    for (int i = 0; i < 6; ++i) Cards().UpgradeCharacterCard(11);
    EXPECT_EQ(Saved("CardManager"), R"({"ownedCards":[],"ownedChars":[{"ID":11,"level":5,"currentAmount":6}],)"
                                    R"("ownerCardIAP_ID":[],"bonusFinanceIAP":0,"bonusOfflineTimeIAP":0})");
    EXPECT_EQ(Cards().GetCharacterCardValueById(11), 0);

    // The character's value reads 0 outside its own world, though it is owned everywhere.
    Player().ChangeSelectedWorld(kChristmasWorld);
    Restart();
    EXPECT_EQ(Cards().GetCharacterCardValueById(11), 30);
    EXPECT_EQ(Cards().GetCharacterCardById(11)->GetName(), "Santa");
}

TEST_F(CardTest, ShopCardsAndPacksAddUp) {
    EXPECT_EQ(Cards().GetExtraHour_OfflineTimeCardIAP(), 1);
    for (const int id : {0, 1, 2, 3, 3, 4, 4}) Cards().AddCardIAPOneTime(id);
    Cards().AddCard(20, 1);
    Player().ResourceSave.isBoughtV2Pack = true;
    EXPECT_EQ(Cards().GetExtraHour_OfflineTimeCardIAP(), 24);
    // The bonuses are summed, not multiplied: card 20 adds its own hundredths to the rest.
    EXPECT_FLOAT_EQ(Cards().GetFinanceRate(), 1.5f + Info(20).cardValues[0] / 100 + 1);
}

TEST_F(CardTest, ADamagedRecordIsFittedToTheCatalogue) {
    // Levels are clamped to the range 1 to 5, so 99 becomes 5 and -3 becomes 1. Entries with ids
    // unknown to the catalogue are dropped.
    ReloadWith("CardManager", R"({"ownedCards":[{"ID":1,"level":99},{"ID":2,"level":-3},{"ID":77,"level":1}],
                                  "ownedChars":[{"ID":40}],"ownerCardIAP_ID":[9,4]})");
    EXPECT_EQ(Cards().GetCardLevelByID(1), 5);
    EXPECT_EQ(Cards().GetCardLevelByID(2), 1);
    EXPECT_FALSE(Cards().GetOwnerCardByID(77));
    EXPECT_FALSE(Cards().CheckCharacterCardUnlocked(40));
    EXPECT_FLOAT_EQ(Cards().GetFinanceRate(), 1.5f);
}

}  // namespace
}  // namespace velliora
