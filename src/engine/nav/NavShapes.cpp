/*
 * Turns a rectangle or circle from a template into a convex outline in world space, so the node's
 * place, rotation and scale all count.
 */
#include "engine/nav/NavShapes.h"

#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(NavFloor);
REGISTER_BEHAVIOUR(NavObstacle);

void NavShape::Bind(FieldReader& field) {
    field("size", size);
    field("centre", centre);
    field("radius", radius);
}

std::vector<Vec3> NavShape::Outline() const {
    std::vector<Vec3> corners;
    const auto add = [&](Vec2 point) { corners.push_back(node->ToWorld({centre.x + point.x, 0, centre.y + point.y})); };
    if (radius > 0) {
        constexpr int kSides = 8;
        for (int side = 0; side < kSides; ++side) {
            // The half step turns flat sides towards the axes, with corners at 22.5 and 67.5
            // degrees. They run round the same way as the rectangle's.
            const float angle = 2 * kPi * (static_cast<float>(side) + 0.5f) / kSides;
            add(radius * Vec2(std::sin(angle), std::cos(angle)));
        }
    } else {
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) add(corner * size / 2.0f);
    }
    return corners;
}

}  // namespace velliora
