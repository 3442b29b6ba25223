/*
 * Checks that the floor of the Christmas world lets Santa walk from the first staff position to
 * his place beside each table and to each patrol point.
 */
#include "engine/nav/NavMesh.h"
#include "support/SceneSearch.h"
#include "support/WorldTest.h"
#include "world/managers/Table.h"
#include "world/managers/TableManager.h"

namespace velliora {
namespace {

/// Santa hands out presents standing this far to a table's left.
constexpr float kBesideTable = 2.5f;
constexpr float kNearEnough = 0.5f;

class LodgeFloorTest : public WorldTest {
protected:
    static void ExpectReachable(const Node& from, Vec3 place, const std::string& what) {
        const std::vector<Vec3> path = NavMesh::FindPath(from.WorldPosition(), place);
        // Leaves only this helper, so the remaining places are still tried, and it guards the use
        // of the last point below. A path that stops short of the place fails too.
        ASSERT_FALSE(path.empty()) << what;
        EXPECT_LT(glm::length(Flat(path.back() - place)), kNearEnough) << what;
    }
};

TEST_F(LodgeFloorTest, SantaCanReachEveryTableAndEveryPatrolPoint) {
    EnterFurnished(kChristmasWorld, 1);
    const Node& spawn = *Scenes::Root()->Find("SpecialCharacters/staffPositions")->Children().at(0);
    // Without this, a world that loaded no tables would pass the loop unchecked.
    ASSERT_GE(TableManager::instance->tables.size(), 9);
    for (const Table* table : TableManager::instance->tables) {
        const Node& node = *table->node;
        // The table's rotation turns the offset, so left is the table's own left and not the
        // world's.
        ExpectReachable(spawn, node.WorldPosition() - node.WorldRotation() * kRight * kBesideTable, node.Path());
    }
    for (const Node* point : Scenes::Root()->Find("SpecialCharacters/patrolPositions")->Children()) {
        ExpectReachable(spawn, point->WorldPosition(), point->Path());
    }
}

}  // namespace
}  // namespace velliora
