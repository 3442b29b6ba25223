/*
 * Follows the satisfaction and fame points of one StatsManager, and the rate drawn from them, as
 * time passes and service goes on.
 */
#include "engine/scene/Node.h"
#include "progression/stats/StatsManager.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

using StatsTest = EngineTest;

TEST_F(StatsTest, MarksFollowServiceAndFameFades) {
    Build(R"({"StatsManager": {}})");
    StatsManager& stats = *StatsManager::instance;
    EXPECT_EQ(stats.GetStatsRate(), 1);
    stats.IncreaseSatisfactionPoint(Rarity::Legendary, 18);
    stats.IncreaseSatisfactionPoint(Rarity::Legendary, 12);
    EXPECT_EQ(stats.satisfactionPoint, 50);

    Pass(21);
    EXPECT_EQ(stats.famousPoint, 48);
    // The comparison is exact, so the expected rate is a float: 0.85 as a double differs from the
    // nearest float.
    EXPECT_EQ(stats.GetStatsRate(), 0.85f);

    for (int i = 0; i < 60; ++i) {
        stats.IncreaseSatisfactionPoint(Rarity::Common, 3);
        stats.IncreaseCleanPoint();
    }
    EXPECT_EQ(stats.satisfactionPoint, 100);
    EXPECT_EQ(stats.GetStatsRate(), 1.2f);
}

}  // namespace
}  // namespace velliora
