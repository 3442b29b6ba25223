/*
 * Shapes progress with closed formulas that hold no state; the Out forms of Quad, Cubic and Back
 * are the In forms run backwards and flipped, through `rest`.
 */
#include "engine/time/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace velliora {
namespace {

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Falls below zero before it rises: t = 0.4 gives about -0.1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
    const float x = t * 2.75f;
    // Parabolas of equal steepness, placed so that neighbours meet at height 1: at x = 2, both
    // 0.25 + 0.75 and 0.0625 + 0.9375.
    const auto arc = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Pins the ends exactly; the OutElastic formula alone would give about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace velliora
