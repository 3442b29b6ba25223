#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace velliora {

/// True in `percent` of a hundred draws.
inline bool Chance(int percent) {
    return Random::Range(0, 100) >= 100 - percent;
}

/// A point up to `reach` away along x and along z.
inline Vec3 Scattered(Vec3 point, float reach) {
    point.x += Random::Range(-reach, reach);
    point.z += Random::Range(-reach, reach);
    return point;
}

}  // namespace velliora
