#pragma once

#include "engine/gfx/bake/Placement.h"

namespace velliora {

/// A block of the square tiles in which scenery is baked, culled and drawn. The grid is centred on the world's origin;
/// whatever stands beyond it belongs to the nearest tile and casts no shadow.
struct Tiles {
    static constexpr int kPerSide = 12;
    static constexpr float kSide = 16;  // units
    static constexpr int kTexelsPerUnit = 10;
    static constexpr int kTexels = static_cast<int>(kSide) * kTexelsPerUnit;
    static constexpr float kGridSide = kPerSide * kSide;

    glm::ivec2 first{0}, last{0};

    static Tiles All() { return {glm::ivec2(0), glm::ivec2(kPerSide - 1)}; }
    static glm::ivec2 At(Vec2 point) {
        return glm::clamp(glm::floor((point + kGridSide / 2) / kSide), 0.0f, kPerSide - 1.0f);
    }
    static Tiles Covering(const Footprint& area) { return {At(area.min), At(area.max)}; }

    glm::ivec2 Count() const { return last - first + 1; }
    Footprint Extent() const { return {Vec2(first) * kSide - kGridSide / 2, Vec2(last + 1) * kSide - kGridSide / 2}; }
    bool Contains(glm::ivec2 tile) const { return tile == glm::clamp(tile, first, last); }
    bool Overlaps(const Tiles& other) const {
        return glm::all(glm::lessThanEqual(glm::max(first, other.first), glm::min(last, other.last)));
    }
    Tiles Joined(const Tiles& other) const { return {glm::min(first, other.first), glm::max(last, other.last)}; }
};

}  // namespace velliora
