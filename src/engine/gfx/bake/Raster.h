#pragma once

#include <vector>

#include "engine/gfx/bake/Placement.h"

namespace velliora {

/// Numbers laid over an area of the ground. Rasters of one density line up, whatever their areas.
class Raster {
public:
    Raster(const Footprint& area, float cellsPerUnit);

    /// Starts afresh over another area, in the same memory if that is enough.
    void Reset(const Footprint& area, float value);

    glm::ivec2 Size() const { return size; }
    /// In cells from the raster's corner.
    Vec2 Locate(Vec2 point) const { return point * cellsPerUnit - corner; }
    Vec2 CentreOf(int x, int y) const { return (Vec2(x, y) + 0.5f + corner) / cellsPerUnit; }

    float& At(int x, int y) { return values[static_cast<std::size_t>(y) * size.x + x]; }
    float At(int x, int y) const { return values[static_cast<std::size_t>(y) * size.x + x]; }
    float Nearest(Vec2 point) const;
    float Interpolated(Vec2 point) const;

    /// Raises the cells under a triangle to its heights. Corners are (cell x, cell y, height), anticlockwise.
    void Raise(Vec3 a, Vec3 b, Vec3 c);
    /// Twice each way over the nearest neighbours, which comes close to a bell.
    void Blur();

    std::vector<float> values;

private:
    float cellsPerUnit;
    Vec2 corner{0};
    glm::ivec2 size{0};
};

}  // namespace velliora
