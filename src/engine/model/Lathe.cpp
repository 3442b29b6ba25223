/*
 * Spins a profile of (radius, y) points about the y axis. `Rings` turns the profile into circles
 * with normals, `Spokes` gives the directions around the axis, and `Lattice` crosses the two into
 * positions and normals. `Lathe::Draw` then covers the lattice with one smooth band, a band per
 * striped side, or flat facets, and last closes the holes left by stretching. The profile must not
 * be empty, because its ends are read for the lids.
 */
#include "engine/model/Lathe.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velliora {
namespace {

constexpr float kSmoothBendCosine = 0.55f;  // Bends under 56 degrees are shaded as one surface.
constexpr float kPleatShade = 0.7f;         // How far the normal in a fold dips.
// Also the distance within which neighbouring profile points are merged.
constexpr float kOnAxis = 1e-5f;

/// One meridian of the solid.
struct Spoke {
    Vec2 direction;  // x and z
    Vec2 offset{0};
};

/// One circle of the solid; a sharp bend has two at the same point.
struct Ring {
    Vec2 point;
    Vec2 normal;
    bool joinsPrevious;
};

/// A closed solid repeats its first spoke at the end.
std::vector<Spoke> Spokes(const Lathe& lathe) {
    std::vector<Spoke> spokes;
    if (lathe.stretch == Vec2(0)) {
        const float step = lathe.arc / lathe.sides;
        // An open arc is centred on +z: 180 degrees in 4 sides runs from -90 to 90. A full circle
        // starts half a step round, so that a side and not an edge faces +z.
        const float start = lathe.arc < 360 ? -lathe.arc / 2 : step / 2;
        for (int i = 0; i <= lathe.sides; ++i) spokes.push_back({Bearing(start + i * step)});
        return spokes;
    }
    // A stretched solid makes a full turn whatever `arc` says, with its sides rounded down to a
    // multiple of four: 10 sides give 2 steps per quarter.
    const int steps = std::max(1, lathe.sides / 4);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 offset = glm::sign(Bearing(45 + 90.0f * quarter)) * lathe.stretch;
        // Neighbouring quarters both include the direction where they meet, with different
        // offsets; the side between those two spokes is the flat wall.
        for (int i = 0; i <= steps; ++i) spokes.push_back({Bearing(90.0f * quarter + 90.0f * i / steps), offset});
    }
    spokes.push_back(spokes.front());
    return spokes;
}

Vec2 SegmentNormal(Vec2 from, Vec2 to) {
    // The points must differ, or this divides by zero; `Rings` merges close neighbours first. A
    // segment going straight up gives (1, 0), which is outwards.
    const Vec2 along = glm::normalize(to - from);
    return {along.y, -along.x};
}

/// Flat caps stay flat, and the pole of a ball points along its axis.
Vec2 EndNormal(Vec2 point, Vec2 normal) {
    return point.x < kOnAxis && std::abs(normal.y) > 0.8f ? Vec2(0, glm::sign(normal.y)) : normal;
}

Vec2 BendNormal(Vec2 before, Vec2 after) {
    // A flat cap's normal wins over its neighbour's, so the cap stays evenly lit. The sum below
    // needs no scaling, as `Brush::AddVertex` normalizes it.
    if (std::abs(after.y) > 0.999f) return after;
    return std::abs(before.y) > 0.999f ? before : before + after;
}

std::vector<Ring> Rings(std::vector<Vec2> profile, bool smooth) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kOnAxis; };
    profile.erase(std::unique(profile.begin(), profile.end(), same), profile.end());

    std::vector<Ring> rings;
    Vec2 before(0);
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 normal = SegmentNormal(profile[i - 1], profile[i]);
        // A gentle bend shares one ring. A sharp one starts a second ring at the same point, not
        // joined to the last: the profile (0, 0), (1, 0), (1, 2) has normals (0, -1) and (1, 0),
        // whose dot product is 0, so it gives 4 rings.
        if (i > 1 && (smooth || glm::dot(before, normal) > kSmoothBendCosine)) {
            rings.back().normal = BendNormal(before, normal);
        } else {
            rings.push_back({profile[i - 1], EndNormal(profile[i - 1], normal), false});
        }
        rings.push_back({profile[i], EndNormal(profile[i], normal), true});
        before = normal;
    }
    return rings;
}

/// The points of a lathe, by ring and spoke.
class Lattice {
public:
    explicit Lattice(const Lathe& lathe)
        : rings(Rings(lathe.profile, lathe.smooth)), spokes(Spokes(lathe)), pleat(lathe.pleat) {}

    Vec3 Position(std::size_t ring, std::size_t spoke) const {
        const float radius = rings[ring].point.x - (IsFold(ring, spoke) ? pleat : 0);
        // The offset is added after the radius, so stretching moves a quarter without changing its
        // curve or its normals.
        const Vec2 flat = spokes[spoke].direction * radius + spokes[spoke].offset;
        return {flat.x, rings[ring].point.y, flat.y};
    }

    Vec3 Normal(std::size_t ring, std::size_t spoke) const {
        const Vec2 flat = spokes[spoke].direction * rings[ring].normal.x;
        return {flat.x, rings[ring].normal.y - (IsFold(ring, spoke) ? kPleatShade : 0), flat.y};
    }

    /// Draws the smooth band between two spokes.
    void DrawBand(const Brush& brush, std::size_t first, std::size_t last) const {
        const auto width = static_cast<std::uint32_t>(last - first + 1);
        for (std::size_t ring = 0; ring < rings.size(); ++ring) {
            for (std::size_t spoke = first; spoke <= last; ++spoke) {
                const std::uint32_t end = brush.AddVertex(Position(ring, spoke), Normal(ring, spoke));
                // A ring adds `width` vertices, so `end - width` is the same spoke one ring back.
                // The first ring never joins a previous one, which keeps these indices in range.
                if (rings[ring].joinsPrevious && spoke > first)
                    brush.AddQuad(end, end - 1, end - width - 1, end - width);
            }
        }
    }

    void DrawFacets(const Brush& brush, std::size_t spoke) const {
        for (std::size_t ring = 1; ring < rings.size(); ++ring) {
            if (!rings[ring].joinsPrevious) continue;
            // Reads the spoke after `spoke`, so the last spoke cannot be passed. Normals from
            // opposite corners give a direction midway across the facet.
            brush.AddFace(std::array{Position(ring - 1, spoke), Position(ring - 1, spoke + 1),
                                     Position(ring, spoke + 1), Position(ring, spoke)},
                          Normal(ring - 1, spoke) + Normal(ring, spoke + 1));
        }
    }

    const std::vector<Ring> rings;
    const std::vector<Spoke> spokes;

private:
    // An even number of sides lets folds alternate all the way round: with 8, spokes 0 and 8
    // coincide and neither is a fold.
    bool IsFold(std::size_t ring, std::size_t spoke) const { return pleat != 0 && ring == 0 && spoke % 2 == 1; }

    float pleat;
};

/// Closes the rectangular hole that stretching opens where the profile meets the axis.
void DrawLid(const Brush& brush, Vec2 half, Vec2 end, float facing) {
    // A profile that ends off the axis stays open. Without stretching the lid has no area and
    // `AddFace` drops it, so callers need not check.
    if (end.x > kOnAxis) return;
    brush.AddFace(std::array{Vec3(-half.x, end.y, -half.y), Vec3(half.x, end.y, -half.y), Vec3(half.x, end.y, half.y),
                             Vec3(-half.x, end.y, half.y)},
                  {0, facing, 0});
}

}  // namespace

void Lathe::Draw(const Brush& brush) const {
    const Lattice lattice(*this);
    const std::size_t sideCount = lattice.spokes.size() - 1;
    if (stripe || faceted) {
        for (std::size_t side = 0; side < sideCount; ++side) {
            const Brush sideBrush = stripe && side % 2 == 1 ? brush.Colored(*stripe) : brush;
            // Striped sides are banded one at a time, so that vertices on a shared edge can differ
            // in colour while their normals still match.
            faceted ? lattice.DrawFacets(sideBrush, side) : lattice.DrawBand(sideBrush, side, side + 1);
        }
    } else {
        lattice.DrawBand(brush, 0, sideCount);
    }
    DrawLid(brush, stretch, profile.front(), -1);
    DrawLid(brush, stretch, profile.back(), 1);
}

Vec2 Bearing(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

int SidesFor(float radius) {
    struct Step {
        float below;
        int sides;
    };
    constexpr Step kSteps[] = {{0.09f, 5}, {0.2f, 6}, {0.32f, 8}, {0.7f, 12}, {1, 16}};
    // Limits are exclusive: a radius of 0.2 gets 8 sides, and 1 or more gets 20.
    for (const Step step : kSteps) {
        if (radius < step.below) return step.sides;
    }
    return 20;
}

std::vector<Vec2> EllipseProfile(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        // `steps` must be at least 1 and yields one more point than that: -90 to 90 in 2 steps on
        // a unit circle gives about (0, -1), (1, 0) and (0, 1).
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        profile.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return profile;
}

}  // namespace velliora
