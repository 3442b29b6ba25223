/*
 * Checks what chests yield and when free ones may be claimed, using BoxManager together with the
 * card collection and the clock. The yield is random, so it is judged by its share over many
 * openings, while totals and order are checked exactly each time. Free chests depend on a lock
 * counted in seconds and on a daily supply, and both are driven here by moving time.
 */
#include <map>

#include "foundation/profile/StoredRecord.h"
#include "progression/cards/CardDataConfig.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "support/ProfileTest.h"
#include "world/CustomTimeManager.h"

namespace velliora {
namespace {

class ChestTest : public ProfileTest {
protected:
    static BoxManager& Chests() { return *Player().boxManager; }
};

TEST_F(ChestTest, YieldsItsCardsByRarityAndAddsThemToTheCollection) {
    constexpr int kOpenings = 200;
    std::map<int, int> copiesWon;
    for (const BoxInfo& box : Config().boxData->boxs) {
        std::map<Rarity, int> copies;
        for (int opening = 0; opening < kOpenings; ++opening) {
            Chests().OpenBox(box.boxType);
            int total = 0;
            Rarity previous = Rarity::Common;
            for (const auto& [card, amount] : Chests().GetEarnedCardList()) {
                // The list must be sorted from the most common rarity upwards, so a lower rarity
                // after a higher one fails.
                ASSERT_GE(card->cardRarity, previous);
                previous = card->cardRarity;
                total += amount;
                copies[card->cardRarity] += amount;
                copiesWon[card->ID] += amount;
            }
            ASSERT_EQ(total, box.cardEarnAmount);
        }
        // Compared before the loop below, whose copies[...] would insert a missing rarity with 0
        // and hide its absence.
        EXPECT_EQ(copies.size(), box.cardEarnable.size());
        for (const CardEarnable& slot : box.cardEarnable) {
            // The chance is a percentage of cards, not of openings, with 4 points allowed for
            // luck.
            EXPECT_NEAR(100.0 * copies[slot.cardRarity] / (kOpenings * box.cardEarnAmount), slot.earnableChance, 4);
        }
    }
    Restart();
    EXPECT_EQ(copiesWon.size(), 20u);
    // Holds because the collection starts empty and no copy is spent, so the stored amounts must
    // equal the sum of what the openings listed.
    for (const auto& [id, amount] : copiesWon) EXPECT_EQ(Player().cardManager->GetCardAmountByID(id), amount);
}

TEST_F(ChestTest, AFreeChestLocksTheNextUntilSkippedOrTomorrow) {
    Frames(1);
    Chests().ClaimFreeChest();
    // 2030-01-07, counted in days from the first that a date can hold.
    EXPECT_EQ(Saved("BoxManager"), R"({"timeBlockFreeChest":7200,"freeChestAvaible":9,"dayReal":741083})");
    Pass(2);
    EXPECT_NEAR(Chests().timeBlockFreeChest, 7198, 0.1);
    EXPECT_FALSE(Chests().IsHasFreeChest());

    // Uses up the nine chests left of the day's ten. After that, skipping the lock alone no longer
    // gives a chest.
    for (int left = 9; left > 0; --left) {
        Chests().ForceSkipBlockTimeFreeChest();
        EXPECT_TRUE(Chests().IsHasFreeChest());
        Chests().ClaimFreeChest();
    }
    Chests().ForceSkipBlockTimeFreeChest();
    EXPECT_FALSE(Chests().IsHasFreeChest());

    Chests().ClaimFreeChest();
    // The clock starts at 12:00:00 and 2 seconds have passed, so 12 hours more lead just past
    // midnight. The frame after it is needed for the new day to be noticed, and the supply returns
    // to 10.
    Skip(12 * 3600);
    Frames(1);
    EXPECT_TRUE(Chests().IsHasFreeChest());
    EXPECT_EQ(Chests().freeChestAvaible, 10);
}

TEST_F(ChestTest, TheLockCountsAllOfTheTimeAway) {
    Frames(1);
    Chests().ClaimFreeChest();
    // Both dates are set to the present and stored before leaving, so the 5000 seconds away count
    // in full: 7200 - 5000 = 2200.
    Player().timeManager->trueDateOff = Player().timeManager->trueDateOff_Christmas = now;
    SaveRecord("CustomTimeManager", *Player().timeManager);
    Restart(5000);
    EXPECT_FLOAT_EQ(Chests().timeBlockFreeChest, 2200);
}

}  // namespace
}  // namespace velliora
