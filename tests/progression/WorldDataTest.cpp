/*
 * Checks that the world table describes its worlds and asks for more stars from one to the next.
 */
#include "progression/worlds/WorldDataAsset.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

using WorldTableTest = ProfileTest;

TEST_F(WorldTableTest, EveryWorldIsDescribedAndLaterOnesNeedMoreStars) {
    const WorldDataAsset& worlds = *Config().worldDataAsset;
    // kChristmasWorld gets the same text checks but is left out of the star order below.
    for (const int id : {1, 2, 3, kChristmasWorld}) {
        const WorldBaseData* world = worlds.GetDataByLevel(id);
        // ASSERT stops here on a missing world, as the next lines go through the pointer.
        ASSERT_TRUE(world) << id;
        EXPECT_NE(world->GetName(), "");
        EXPECT_NE(world->GetDes(), "");
    }
    EXPECT_GT(worlds.GetDataByLevel(2)->starNeededToUnlock, Player().GetTotalStarEarned());
    EXPECT_GT(worlds.GetDataByLevel(3)->starNeededToUnlock, worlds.GetDataByLevel(2)->starNeededToUnlock);
}

}  // namespace
}  // namespace velliora
