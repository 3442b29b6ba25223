/*
 * Lets the driver play by itself for a long stretch, then checks that rooms, waiters, upgrades,
 * quests, research, chests and cards have all moved on. Counts are lower bounds, so the bot may
 * take another route without breaking the test.
 */
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/research/ResearchManager.h"
#include "support/WorldTest.h"

namespace velliora {
namespace {

using BotTest = WorldTest;

TEST_F(BotTest, GrowsARestaurantAndUsesEveryFreeFeature) {
    Enter();
    // Gives research points up front, before play begins.
    Player().researchManager->AddResearchValue(200);
    Run("play 600");

    EXPECT_TRUE(Director().IsOpen(RoomID::Table2));
    EXPECT_GT(Director().GetTotalWaiter(), 0);
    EXPECT_GT(Room(RoomID::Table1).GetLevelItem(0), 1);
    EXPECT_GT(Player().GetQuestManager().claimedID.size(), 3);
    EXPECT_TRUE(Player().researchManager->CheckCurrentResearch(ResearchName::FrenchFries));
    EXPECT_FALSE(Player().boxManager->IsHasFreeChest());
    EXPECT_FALSE(Player().cardManager->ownedCards.empty());
}

}  // namespace
}  // namespace velliora
