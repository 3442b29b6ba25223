/*
 * Drives one pooled car along a path with a corner and checks its heading, position and return to
 * the pool.
 */
#include "agents/cars/Car.h"

#include "engine/scene/Pool.h"
#include "support/EngineTest.h"
#include "world/director/Arrivals.h"

namespace velliora {
namespace {

using CarTest = EngineTest;

TEST_F(CarTest, TurnsOnlyAtEachPointAndReturnsToThePoolAtTheLast) {
    const auto points =
        Build(R"({"children": [{"at": [0, 0, 0]}, {"at": [40, 0, 0]}, {"at": [40, 0, 8]}]})")->Children();
    Node* car = GameEntityPool().Spawn("Car");
    car->Get<Car>()->InitCar({points.begin(), points.end()});

    // At about 8 units a second the car nears the corner at 4.9 s, is past it by 5.5 s, and has
    // finished the 48 units by 6.1 s.
    Pass(4.9f);
    EXPECT_NEAR(car->WorldPosition().x, 39.1f, 0.2f);
    EXPECT_NEAR(car->Forward().x, 1, 0.001f);
    Pass(0.6f);
    EXPECT_EQ(car->WorldPosition().x, 40);
    EXPECT_NEAR(car->Forward().z, 1, 0.001f);
    Pass(0.6f);
    EXPECT_FALSE(GameEntityPool().IsSpawned(car));
}

}  // namespace
}  // namespace velliora
