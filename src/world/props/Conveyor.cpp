/*
 * Sets dishes on the first waypoint one at a time, after which each moves round the loop by
 * itself. Both the filling and the movement check whether the restaurant is closed.
 */
#include "world/props/Conveyor.h"

#include "agents/Surroundings.h"
#include "engine/scene/Scripting.h"
#include "world/managers/ConveyorRoomManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(Conveyor);

namespace {

constexpr int kDishCount = 107;
// With dishes moving 2 units a second, this leaves about 2 units of path between neighbours while
// the restaurant stays open.
constexpr float kSecondsBetweenDishes = 1;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

void Conveyor::Bind(FieldReader& field) {
    field("nodes", nodes);
    if (nodes.size() < 2) field.Source().Fail("a belt needs at least two waypoints");
}

void Conveyor::OnFirstFrame() {
    Start(Fill());
}

Routine Conveyor::Fill() {
    for (int i = 0; i < kDishCount; ++i) {
        // Waited for before each dish, so a belt half filled at closing time goes on from the same
        // count later.
        co_await Until([] { return !IsRestaurantClosed(); });
        const ConveyorRoomManager& room = *ConveyorRoomManager::instance;
        Node* dish = room.CreatFood(room.GetRandomFoodID(), node);
        dish->SetWorldPosition(nodes.front()->WorldPosition());
        dish->Add<Conveyor_Food>()->SetupPath(nodes);
        co_await Seconds(kSecondsBetweenDishes);
    }
}

void Conveyor_Food::SetupPath(const std::vector<Ref<Node>>& waypoints) {
    paths = waypoints;
    index = 0;
    // The dish already stands here, so its first Step while open counts as an arrival and sends it
    // on to waypoint 1.
    target = paths.front()->WorldPosition();
}

void Conveyor_Food::Step() {
    if (IsRestaurantClosed()) return;
    node->SetWorldPosition(MoveTowards(node->WorldPosition(), target, speed * Time::Delta()));
    if (glm::distance(node->WorldPosition(), target) > kArrivalDistance) return;
    // With four waypoints the index runs 0, 1, 2, 3 and back to 0.
    index = (index + 1) % paths.size();
    target = paths[index]->WorldPosition();
}

}  // namespace velliora
