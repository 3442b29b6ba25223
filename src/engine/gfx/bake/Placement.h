#pragma once

#include <cstdint>
#include <memory>

#include "engine/model/Model.h"

namespace velliora {

/// A model standing still at one place. Moving it or changing the model makes a new placement, with a new id.
struct Placement {
    using Id = std::uint32_t;

    Id id = 0;
    std::shared_ptr<const Model> model;
    Mat4 matrix{1};
    Bounds bounds;  ///< In the world.
    bool indoors = false;
};

/// Part of the ground plan, in world x and z.
struct Footprint {
    Vec2 min{0}, max{0};

    static Footprint Under(const Bounds& bounds) {
        return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
    }

    Footprint Grown(float margin) const { return {min - margin, max + margin}; }
    Footprint Joined(const Footprint& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Footprint& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    float DistanceTo(Vec2 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
};

inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace velliora
