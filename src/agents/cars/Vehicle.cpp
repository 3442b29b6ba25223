/*
 * Moves a car a little each frame towards the current point of its route and despawns it at the
 * last. SetOff copies the positions of the points, and Step calls OnRoutePoint on arrival, where
 * DriveOn must be called for the car to go on.
 */
#include "agents/cars/Vehicle.h"

#include <algorithm>

#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "world/director/Arrivals.h"

namespace velliora {

void Vehicle::Bind(FieldReader& field) {
    field("speed", speed);
}

void Vehicle::SetOff(const std::vector<Ref<Node>>& route) {
    carMovePos.clear();
    for (const Ref<Node>& point : route) carMovePos.push_back(point->WorldPosition());
    indexMove = 0;
    node->SetWorldPosition(carMovePos.at(0));
    isRunning = true;
}

void Vehicle::Step() {
    if (!isRunning) return;
    const Vec3 target = carMovePos[indexMove];
    const Vec3 position = MoveTowards(node->WorldPosition(), target, static_cast<float>(speed) * Time::Delta());
    node->SetWorldPosition(position);
    // On arrival nothing lies ahead, so the car keeps its heading.
    if (const Vec3 ahead = Flat(target - position); ahead != Vec3(0)) node->SetWorldRotation(LookRotation(ahead));
    if (position != target) return;

    if (PointsLeft() > 0) return OnRoutePoint();
    isRunning = false;
    GameEntityPool().Despawn(node);
}

void Vehicle::DriveOn() {
    // Adds 0 at the last point, which keeps indexMove inside carMovePos.
    indexMove += std::min(1, PointsLeft());
}

}  // namespace velliora
