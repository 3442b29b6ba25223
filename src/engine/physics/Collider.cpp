/*
 * Boxes are tested in the space of their node, so turned and scaled ones need no special case.
 * Colliders and triggers enter themselves in the lists of Physics when shown and leave them when
 * hidden, which keeps its plain pointers to shown objects.
 */
#include "engine/physics/Collider.h"

#include <cfloat>

#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(Collider);
REGISTER_BEHAVIOUR(Trigger);

void Volume::Bind(FieldReader& field) {
    field("size", size);
    // Follows size and precedes the centre field: a height of 2 gives 1 unless the template names
    // another centre.
    centre = kUp * (size.y / 2);
    field("centre", centre);
}

std::optional<float> Volume::Intersect(const Ray& ray) const {
    const Vec3 origin = node->ToLocal(ray.origin) - centre;
    const Vec3 direction = node->ToLocal(node->WorldPosition() + ray.direction);
    // ToLocal gives zero for a node scaled to nothing, which no ray can hit.
    if (direction == Vec3(0)) return std::nullopt;

    // Starting at 0 makes a ray from inside enter at 0 and rejects boxes behind it. With half 0.5,
    // origin -2 and direction 1, an axis gives 1.5 to 2.5.
    float enter = 0;
    float leave = FLT_MAX;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float a = (-half - origin[axis]) / direction[axis];
        const float b = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

float Volume::DistanceTo(Vec3 point) const {
    const Vec3 local = node->ToLocal(point);
    const Vec3 inside = glm::clamp(local, centre - size / 2.0f, centre + size / 2.0f);
    return inside == local ? 0 : glm::distance(point, node->ToWorld(inside));
}

Vec3 Volume::WorldCentre() const {
    return node->ToWorld(centre);
}

void Collider::OnShown() {
    Physics::Get().colliders.push_back(this);
}

void Collider::OnHidden() {
    std::erase(Physics::Get().colliders, this);
}

void Trigger::Bind(FieldReader& field) {
    Volume::Bind(field);
    field("tags", tags);
}

void Trigger::OnShown() {
    Physics::Get().triggers.push_back(this);
}

void Trigger::OnHidden() {
    std::erase(Physics::Get().triggers, this);
    // Whoever is still inside when the trigger is shown again counts as a new arrival.
    visitors.clear();
}

}  // namespace velliora
