#pragma once

#include "engine/core/Random.h"

namespace velliora {

/// True in `percent` of a hundred draws.
inline bool Chance(int percent) {
    return Random::Range(0, 100) >= 100 - percent;
}

}  // namespace velliora
