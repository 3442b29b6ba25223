/*
 * Stores a grid of numbers over some ground, to be filled cell by cell or with triangles, softened
 * and sampled. Its corner is snapped to whole cells counted from the world's origin, and `Locate`
 * leads from there to the cell coordinates that both ways of sampling use.
 */
#include "engine/gfx/bake/Raster.h"

#include <algorithm>
#include <cmath>

namespace velliora {

Raster::Raster(const Footprint& area, float cellsPerUnit) : cellsPerUnit(cellsPerUnit) {
    Reset(area, 0);
}

void Raster::Reset(const Footprint& area, float value) {
    corner = glm::floor(area.min * cellsPerUnit);
    // `Interpolated` reads a cell and its neighbour, so there must be two each way.
    size = glm::max(glm::ceil(area.max * cellsPerUnit) - corner, 2.0f);
    values.assign(static_cast<std::size_t>(size.x) * size.y, value);
}

float Raster::Nearest(Vec2 point) const {
    const Vec2 cell = Locate(point);
    return At(std::clamp(static_cast<int>(cell.x), 0, size.x - 1), std::clamp(static_cast<int>(cell.y), 0, size.y - 1));
}

float Raster::Interpolated(Vec2 point) const {
    // Values sit at the cells' middles: a point at 2.75 mixes cells 2 and 3 with a share of 0.25
    // for the latter.
    const Vec2 cell = Locate(point) - 0.5f;
    const int x = std::clamp(static_cast<int>(cell.x), 0, size.x - 2);
    const int y = std::clamp(static_cast<int>(cell.y), 0, size.y - 2);
    const float across = cell.x - static_cast<float>(x);
    return glm::mix(glm::mix(At(x, y), At(x + 1, y), across), glm::mix(At(x, y + 1), At(x + 1, y + 1), across),
                    cell.y - static_cast<float>(y));
}

void Raster::Raise(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const float doubleArea = ab.x * ac.y - ab.y * ac.x;
    // Leaves out triangles that are clockwise, edge-on or tiny, before anything is divided by
    // their area.
    if (doubleArea < 1e-5f) return;

    // The cells whose centres lie in the triangle's box.
    const auto firstCell = [](float edge) { return static_cast<int>(std::max(edge, 0.0f) + 0.5f); };
    // The end is exclusive: edges at 2.6 and 4.6 give cells 3 and 4, with their middles at 3.5 and
    // 4.5.
    const auto endCell = [](float edge, int limit) { return std::min(static_cast<int>(edge + 0.5f), limit); };
    const int left = firstCell(std::min({a.x, b.x, c.x}));
    const int right = endCell(std::max({a.x, b.x, c.x}), size.x);
    const int end = endCell(std::max({a.y, b.y, c.y}), size.y);
    for (int y = firstCell(std::min({a.y, b.y, c.y})); y < end; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - a.y;
        for (int x = left; x < right; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - a.x;
            // Here u and v are the shares of b and c, times the doubled area. Points on an edge
            // count as inside, so adjoining triangles leave no gap.
            const float u = dx * ac.y - dy * ac.x;
            const float v = ab.x * dy - ab.y * dx;
            if (u < 0 || v < 0 || u + v > doubleArea) continue;
            At(x, y) = std::max(At(x, y), a.z + (u * ab.z + v * ac.z) / doubleArea);
        }
    }
}

void Raster::Blur() {
    // Each cell becomes the mean of itself and the cells a step before and after it. Rows run into each other at
    // their ends, which only spoils the outermost cells.
    std::vector<float> blurred(values.size());
    // Two passes in one direction give the weights 1, 2, 3, 2, 1, out of 9.
    for (const std::size_t step : {1, size.x, 1, size.x}) {
        for (std::size_t i = step; i + step < values.size(); ++i) {
            blurred[i] = (values[i - step] + values[i] + values[i + step]) * (1.0f / 3);
        }
        values.swap(blurred);
    }
}

}  // namespace velliora
