#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace velliora {

/// How a face takes the light.
enum class Surface : std::uint8_t {
    Lit,
    Glow,    ///< Unlit by day and by night: flames, signs.
    Bulb,    ///< Lit by day, shining by night: lanterns, headlights.
    Glass,   ///< Unlit, and darkened by night: window panes.
    Ground,  ///< Flat, facing up and lit by the ground's light map; it casts no shadow.
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    glm::u8vec3 color{255};  ///< sRGB.
    Surface surface = Surface::Lit;
    std::uint8_t joint = 0;  ///< Index into `Model::joints`; 0 is the root, which never moves.
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

/// Indexed triangles. For each, cross(b - a, c - a) points outwards: clockwise from outside, space being left-handed.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace velliora
