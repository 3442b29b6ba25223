/*
 * Moves nodes over the navigation mesh, either along a found path or by a plain velocity. Setting
 * a destination stores the path's corners, and each step then spends the distance the agent can
 * cover in that frame on them, sets height and facing, and works out the velocity. An empty corner
 * list is what counts as having arrived.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/NavMesh.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"

namespace velliora {

REGISTER_BEHAVIOUR(NavAgent);
REGISTER_BEHAVIOUR(Body);

void NavAgent::Bind(FieldReader& field) {
    field("speed", speed);
    field("turnSpeed", turnSpeed);
    field("stoppingDistance", stoppingDistance);
}

void NavAgent::OnShown() {
    node->SetWorldPosition(NavMesh::Nearest(node->WorldPosition()));
}

void NavAgent::SetDestination(Vec3 destination) {
    const auto path = NavMesh::FindPath(node->WorldPosition(), destination);
    // Stored backwards, so that the next corner is last and reaching it is a cheap `pop_back`.
    corners.assign(path.rbegin(), path.rend());
}

void NavAgent::ResetPath() {
    corners.clear();
    velocity = Vec3(0);
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Flat(node->WorldPosition());
    for (auto corner = corners.rbegin(); corner != corners.rend(); from = *corner++) {
        distance += glm::distance(from, *corner);
    }
    return distance;
}

void NavAgent::Step() {
    velocity = Vec3(0);
    if (corners.empty() || isStopped || Time::Delta() <= 0) return;

    const Vec3 start = node->WorldPosition();
    const float reach = std::max(speed, 0.0f) * Time::Delta();
    Vec3 position = Flat(start);
    // One step may pass several corners. With 1 left and a corner 0.3 away, the agent reaches it,
    // drops it and spends the other 0.7 towards the next, so corners cost no speed.
    for (float left = reach; !corners.empty(); corners.pop_back()) {
        const float distance = glm::distance(position, corners.back());
        position = MoveTowards(position, corners.back(), left);
        if (distance > left) break;
        left -= distance;
    }
    const Vec3 moved = position - Flat(start);
    // Height follows the mesh by at most `reach` a step, which smooths sudden changes.
    position.y = MoveTowards(start.y, NavMesh::HeightAt(position), reach);
    node->SetWorldPosition(position);

    if (Direction(moved) != Vec3(0)) {
        node->SetWorldRotation(RotateTowards(node->WorldRotation(), LookRotation(moved), turnSpeed * Time::Delta()));
    }
    // Checked before the velocity is set, so that an agent arriving in this step already reports
    // 0.
    if (stoppingDistance > 0 && RemainingDistance() <= stoppingDistance) corners.clear();
    if (!corners.empty()) velocity = moved / Time::Delta();
}

void Body::Step() {
    if (velocity == Vec3(0)) return;
    const Vec3 position = node->WorldPosition();
    node->SetWorldPosition(NavMesh::Slide(position, position + velocity * Time::Delta()));
}

}  // namespace velliora
