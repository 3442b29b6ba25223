#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace velliora {

/// A smooth curve through (time, value) keys, level beyond its ends. In data: [[0, 0], [0.7, 1.1], [1, 1]].
struct Curve {
    std::vector<Vec2> keys{{0, 0}, {1, 1}};

    float Evaluate(float time) const;
    /// The time of the last key.
    float End() const { return keys.back().x; }
};

DECLARE_CODEC(Curve);

}  // namespace velliora
