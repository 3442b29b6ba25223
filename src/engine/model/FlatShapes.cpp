/*
 * Draws a bevelled and tapered box, an extruded outline and a field of tiles. Each shape works out
 * corners in its own space and passes them to the brush with a rough outward direction or normal,
 * so corners must go round a face but may do so either way. No state is kept, and the same values
 * give the same geometry.
 */
#include "engine/model/FlatShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velliora {
namespace {

constexpr float kSigns[] = {-1, 1};
// Staying under half keeps the flat part of a side above zero: a unit cube with a bevel of 0.8 is
// cut by 0.45, leaving 0.05 each side of the centre.
constexpr float kGreatestBevelShare = 0.45f;
constexpr float kSliver = 0.01f;  // A cut tile narrower than this is left out.

Vec3 Axis(int index) {
    Vec3 axis(0);
    axis[index % 3] = 1;
    return axis;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    float area = 0;
    // The sum is twice the signed area, positive when anticlockwise: the unit square from (0, 0)
    // through (1, 0) gives 2.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

bool IsEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& outline) {
    const auto isInside = [&](Vec2 point) {
        // Points are compared by position, so a repeat of one of the triangle's own corners does
        // not block the ear.
        return point != a && point != b && point != c && Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 &&
               Cross(a - c, point - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, isInside);
}

/// Fills an anticlockwise outline by clipping its ears.
void DrawCap(const Brush& brush, const std::vector<Vec2>& outline, float z, float facing) {
    std::vector<std::uint32_t> vertices;
    for (const Vec2 point : outline) vertices.push_back(brush.AddVertex({point, z}, {0, 0, facing}));

    std::vector<Vec2> left = outline;
    // `left` and `vertices` shrink together, so one index serves both. The search restarts after
    // each cut, as the neighbours may have become ears, and ends when a whole pass finds none.
    for (std::size_t tip = 0; tip < left.size() && left.size() >= 3;) {
        const std::size_t before = (tip + left.size() - 1) % left.size(), after = (tip + 1) % left.size();
        if (!IsEar(left[before], left[tip], left[after], left)) {
            ++tip;
            continue;
        }
        brush.AddTriangle(vertices[before], vertices[tip], vertices[after]);
        left.erase(left.begin() + tip);
        vertices.erase(vertices.begin() + tip);
        tip = 0;
    }
}

/// A share from 0 to 1 that looks random but is the same on every run.
float Grain(int column, int row) {
    // Column 1 of row 1 gives 253 % 97 = 59, a share of about 0.61.
    return static_cast<float>((column * 73 + row * 151 + column * row * 29) % 97) / 96;
}

}  // namespace

void Cuboid::Draw(const Brush& brush) const {
    const Vec3 outer = size / 2.0f;
    const float chamfer = std::min(bevel, std::min({size.x, size.y, size.z}) * kGreatestBevelShare);
    const Vec3 inner = outer - chamfer;
    const auto at = [&](Vec3 fromCentre) {
        const float y = fromCentre.y + outer.y;
        // The taper grows with height: halfway up, a taper of 0.5 scales x and z by 0.75. A box of
        // no height skips the division.
        const Vec2 share = glm::mix(Vec2(1), taper, size.y > 0 ? y / size.y : 0);
        return Vec3(fromCentre.x * share.x, y, fromCentre.z * share.y);
    };

    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 across = Axis(axis + 1) * inner, along = Axis(axis + 2) * inner;
        for (const float side : kSigns) {
            const Vec3 normal = Axis(axis) * side, centre = normal * outer;
            brush.AddGrid(std::array{at(centre - across - along), at(centre + across - along),
                                     at(centre + across + along), at(centre - across + along)},
                          normal, split);
            // A side draws only the bevels towards the next axis, so 3 axes, 2 sides and 2 edges
            // cover the 12 edges once. Without a bevel these strips and the corner tips have no
            // area, and `AddFace` drops them.
            for (const float edge : kSigns) {
                const Vec3 next = Axis(axis + 1) * edge;
                const Vec3 from = centre + across * edge, to = normal * inner + next * outer;
                brush.AddFace(std::array{at(from - along), at(from + along), at(to + along), at(to - along)},
                              normal + next);
            }
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits pick the signs: corner 5 is binary 101, giving (1, -1, 1).
        const Vec3 signs(kSigns[corner & 1], kSigns[corner >> 1 & 1], kSigns[corner >> 2]);
        const auto tip = [&](int axis) { return at(signs * (inner + Axis(axis) * chamfer)); };
        brush.AddFace(std::array{tip(0), tip(1), tip(2)}, signs);
    }
}

void Prism::Draw(const Brush& brush) const {
    const std::vector<Vec2> points = Anticlockwise(outline);
    DrawCap(brush, points, depth, 1);
    if (depth <= 0) return;
    DrawCap(brush, points, 0, -1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        // This is the edge turned clockwise, which points outwards only because the outline runs
        // anticlockwise.
        brush.AddFace(std::array{Vec3(from, 0), Vec3(to, 0), Vec3(to, depth), Vec3(from, depth)},
                      {to.y - from.y, from.x - to.x, 0});
    }
}

void Tiling::Draw(const Brush& brush) const {
    // Both sides of `tile` must be above 0, since the loops advance by them.
    for (int row = 0; row * tile.y < size.y - kSliver; ++row) {
        // The rows shift by 0, 0.4, 0.8, 0.2 and 0.6 of a tile, then repeat.
        const float stagger = planks ? static_cast<float>(row * 2 % 5) / 5 : 0;
        for (int column = 0; (column - stagger) * tile.x < size.x - kSliver; ++column) {
            const Vec2 corner = Vec2(column - stagger, row) * tile;
            // The tile is cut to the rectangle, shrunk by half a gap on each side and centred.
            // With a width of 4 and a gap of 0.1, a tile from 0 to 0.6 runs from -1.95 to -1.45.
            const Vec2 from = glm::max(corner, Vec2(0)) + (gap - size) / 2.0f;
            const Vec2 to = glm::min(corner + tile, size) - (gap + size) / 2.0f;
            const float share = planks ? 0.45f * (row % 2) + 0.55f * Grain(column, row) : (column + row) % 2;
            brush.Colored(glm::mix(color, otherColor, share))
                .AddFace(std::array{Vec3(from.x, 0, from.y), Vec3(to.x, 0, from.y), Vec3(to.x, 0, to.y),
                                    Vec3(from.x, 0, to.y)},
                         {0, 1, 0});
        }
    }
}

}  // namespace velliora
