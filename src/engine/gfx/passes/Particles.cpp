/*
 * Computes an emitter's specks from the time alone. The emitter's kind selects a row of constants,
 * and each particle in that row runs through endless lives whose age sets its place, size and
 * opacity. Nothing is remembered between calls, so the same time gives the same specks.
 */
#include "engine/gfx/passes/Particles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace velliora {
namespace {

/// Lengths are in units, for an emitter of size 1.
struct Kind {
    std::string_view name;
    Speck::Shape shape;
    int count;
    double lifeSeconds;
    // Spray, with 3.2 and 4, peaks at t = 0.4 at a height of 0.64 and ends at -0.8, below its
    // emitter.
    float rise, fall;  ///< Height is rise * t - fall * t * t, for t from 0 to 1.
    float firstSpread, lastSpread;
    float firstRadius, lastRadius;
    float opacity;
};

using enum Speck::Shape;
constexpr Kind kKinds[] = {
    {"steam", Puff, 4, 1.8, 1.2f, 0, 0.04f, 0.2f, 0.1f, 0.27f, 0.85f},
    {"smoke", Puff, 5, 3.2, 2.4f, 0, 0.05f, 0.5f, 0.16f, 0.55f, 0.7f},
    {"sparkle", Star, 3, 1.1, 0.5f, 0, 0.55f, 0.6f, 0.3f, 0.2f, 1},
    {"bubbles", Ring, 4, 2.0, 1.1f, 0, 0.2f, 0.4f, 0.08f, 0.15f, 0.9f},
    {"spray", Puff, 14, 1.0, 3.2f, 4.0f, 0, 0.9f, 0.11f, 0.08f, 0.9f},
    {"dust", Puff, 3, 2.4, 0.5f, 0, 0.3f, 0.5f, 0.1f, 0.2f, 0.5f},
    {"snow", Puff, 9, 7.0, -10, 0, 1.5f, 4.5f, 0.13f, 0.13f, 1},
    {"petals", Puff, 6, 4.5, -3.4f, 0, 1.6f, 3.6f, 0.11f, 0.11f, 1},
};
constexpr double kGoldenAngle = 2.39996;

}  // namespace

void AddParticles(const Emitter& emitter, const Mat4& matrix, double seconds, std::vector<Speck>& specks) {
    const auto kind = std::ranges::find(kKinds, emitter.kind, &Kind::name);
    if (kind == std::end(kKinds))
        throw std::runtime_error("there are no particles of the kind \"" + emitter.kind + '"');

    const Vec3 origin = matrix * Vec4(emitter.position, 1);
    const float size = emitter.size * glm::length(Vec3(matrix[1]));
    const double offset = emitter.position.x + emitter.position.z;  // keeps a stove's pots out of step
    for (int i = 0; i < kind->count; ++i) {
        // The whole part counts finished lives and the fraction is the age. Steam at 2.7 seconds
        // with no offset has 2.7 / 1.8 = 1.5; particle 1 of 4 adds 0.25, so its age is 0.75.
        const double lives = seconds / kind->lifeSeconds + offset + static_cast<double>(i) / kind->count;
        const auto age = static_cast<float>(lives - std::floor(lives));
        // The bracket numbers the particles in order of birth, so each new one starts a golden
        // angle from the one before and keeps that direction for its whole life.
        const double angle = (std::floor(lives) * kind->count - i) * kGoldenAngle;
        const float spread = Lerp(kind->firstSpread, kind->lastSpread, age);
        const Vec3 way(std::cos(angle) * spread, (kind->rise - kind->fall * age) * age, std::sin(angle) * spread);
        // Fades in over the first 15% of a life and out over the last 40%, with full presence
        // between 0.15 and 0.6.
        const float presence = std::min({age / 0.15f, (1 - age) / 0.4f, 1.0f});
        specks.push_back({kind->shape, origin + way * size,
                          Lerp(kind->firstRadius, kind->lastRadius, age) * size * (0.5f + presence / 2),
                          Vec4(Vec3(emitter.color) / 255.0f, 1) * kind->opacity * presence});
    }
}

}  // namespace velliora
