#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// An area on the ground that shapes the navigation mesh: `{"size": [w, d], "centre": [x, z]}`, or `{"radius": r}`.
/// The mesh is baked once for a scene, from hidden shapes too, so people already keep clear of what is yet to be built.
class NavShape : public Behaviour {
public:
    void Bind(FieldReader& field) override;

    /// Its convex outline, in the world.
    std::vector<Vec3> Outline() const;

    Vec2 size{1};
    Vec2 centre{0};
    float radius = 0;
};

/// Where people can walk, at its node's height. Floors that touch or overlap join up.
class NavFloor : public NavShape {};

/// What people walk around, keeping `NavMesh::kClearance` from it: a gap needs to be about 1.3 wide.
class NavObstacle : public NavShape {};

}  // namespace velliora
