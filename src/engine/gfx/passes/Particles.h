#pragma once

#include <vector>

#include "engine/model/Model.h"

namespace velliora {

/// A small blended shape: a particle, a halo, the shadow under somebody.
struct Speck {
    enum class Shape : std::uint8_t { Glow, Puff, Star, Ring };

    Shape shape;
    Vec3 centre;
    float radius;
    Vec4 colour;  ///< Premultiplied; with no alpha it only adds light.
};

/// Adds the particles that an emitter has in the air at a moment. They follow from the time alone, so nothing is
/// stored and an emitter that nobody sees costs nothing. Kinds: steam, smoke, sparkle, bubbles, spray, dust.
void AddParticles(const Emitter& emitter, const Mat4& matrix, double seconds, std::vector<Speck>& specks);

}  // namespace velliora
