#pragma once

#include <span>
#include <vector>

#include "engine/gfx/bake/Placement.h"

namespace velliora {

/// How much the lamps of some scenery light each place, and how far each place is from its rooms.
class Lamplight {
public:
    /// The garden gets darker up to this far from the rooms.
    static constexpr float kDimmingReach = 16;

    Lamplight() = default;
    explicit Lamplight(std::span<const Placement> placements);

    /// Only what matters inside the area, to be asked about many places there.
    Lamplight Within(const Footprint& area) const;

    /// From 0 to 1.
    float At(Vec3 point, Vec3 normal) const;
    /// 1 in and near the rooms, and where there are none; less out in the garden.
    float GardenBrightness(Vec2 point) const;

private:
    std::vector<Lamp> lamps;
    std::vector<Footprint> rooms;
};

}  // namespace velliora
