/*
 * Walks an agent through a small house and checks where it stops, what a wall does to a moving
 * body and what a ray hits. WalkTo runs frames until the agent reports arrival, so the checks
 * after it see an agent at rest.
 */
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

/// Two rooms joined by a doorway at the far end of the wall between them, and a yard that cannot be reached.
class NavigationTest : public EngineTest {
protected:
    void WalkTo(Vec3 destination) {
        agent->SetDestination(destination);
        EXPECT_FALSE(agent->HasArrived());
        for (int frame = 0; frame < 1200 && !agent->HasArrived(); ++frame) Frames(1);
        EXPECT_TRUE(agent->HasArrived());
        EXPECT_EQ(agent->Velocity(), Vec3(0));
    }

    Node* house = Build(R"({"children": [
        {"NavFloor": {"size": [20, 10]}},
        {"at": [0, 0, 11], "NavFloor": {"size": [20, 10]}},
        {"at": [0, 0, -1], "turn": 90, "NavObstacle": {"size": [8, 0.4]}},
        {"name": "Table", "at": [6, 0, 0], "active": false, "NavObstacle": {"radius": 1}},
        {"name": "Door", "at": [0, 0, 4], "Trigger": {"size": [2, 3, 2], "tags": ["Guest"]}},
        {"name": "Rug", "Collider": {"size": [20, 0.1, 10]}},
        {"name": "Guest", "tag": "Guest", "at": [-5, 0, -9], "NavAgent": {}, "Collider": {"size": [1, 2, 1]}}]})");
    Node* guest = house->Find("Guest");
    NavAgent* agent = guest->Get<NavAgent>();
};

TEST_F(NavigationTest, AWalkGoesThroughTheDoorAndEndsAsNearAsItCan) {
    // The guest was built at z -9, outside the floor, which begins at -5. It now stands on the
    // nearest ground, 0.4 in from the edge.
    EXPECT_NEAR(guest->Position().z, -4.6f, 0.25f);
    int arrivals = 0;
    house->Find("Door")->Get<Trigger>()->entered.Connect(house, [&](Collider&) { ++arrivals; });

    // The goal lies under the table, which is inactive yet still keeps the agent out: a radius of
    // 1 plus 0.4 of clearance gives 1.4.
    WalkTo({6, 1, -0.2f});
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(glm::distance(guest->Position(), Vec3(6, 0, 0)), 1.4f, 0.35f);

    // The first floor ends at z 5 and the second begins at 6, so the walk stops at 4.6.
    WalkTo({6, 0, 12});
    EXPECT_LT(glm::distance(guest->Position(), Vec3(6, 0, 4.6f)), 0.3f);
    WalkTo(guest->Position());
}

TEST_F(NavigationTest, ABodySlidesAlongAWall) {
    guest->Add<Body>()->velocity = {4, 0, 1};
    Pass(3);
    // Unhindered, x would reach -5 + 4 * 3 = 7. The wall's face at -0.2 holds it at -0.6, while z
    // goes on.
    EXPECT_NEAR(guest->Position().x, -0.6f, 0.25f);
    EXPECT_GT(guest->Position().z, -2.5f);
}

TEST_F(NavigationTest, ARayMeetsTheNearestShownCollider) {
    const Ray down{guest->Position() + Vec3(0, 10, 0), -kUp};
    EXPECT_EQ(Physics::Raycast(down)->node, guest);
    guest->SetActive(false);
    EXPECT_EQ(Physics::Raycast(down)->node->name, "Rug");
    EXPECT_EQ(Physics::Raycast({down.origin, kUp}), nullptr);
}

}  // namespace
}  // namespace velliora
