#pragma once

#include <span>
#include <vector>

#include "engine/gfx/bake/Raster.h"

namespace velliora {

/// The sun never moves, so night needs no bake of its own.
inline const Vec3 kTowardsSun = glm::normalize(Vec3(-0.56f, 0.80f, 0.16f));

/// How far to the side a thing of this height can darken anything.
float ShadowReach(float height);

/// A point that wants to know how much of the sun and of the sky it sees.
struct Receiver {
    Vec3 position;
    Vec3 normal;
};

/// The share of the sun and of the sky, from 0 to 1, that each receiver and each place on the ground sees.
struct Visibility {
    std::vector<float> receivers;
    Raster ground;
};

struct Shadows {
    Visibility sun, sky;
};

/// For each of a few directions, slides every triangle along it onto the ground and keeps the greatest height there:
/// whatever slides to the same place from lower down is in shadow.
Shadows CastShadows(std::span<const Placement> casters, std::span<const Receiver> receivers, const Footprint& ground);

}  // namespace velliora
