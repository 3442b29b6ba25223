#pragma once

#include <cmath>

namespace velliora {

/// The stretch of star points over which the next star is earned. From the third star on it repeats.
struct StarSpan {
    float start;
    float length;

    static constexpr StarSpan After(int stars) {
        return stars <= 0 ? StarSpan{0, 40} : stars == 1 ? StarSpan{40, 60} : StarSpan{100, 100};
    }
    float Gathered(float points) const { return std::fmod(points - start, length); }
};

}  // namespace velliora
