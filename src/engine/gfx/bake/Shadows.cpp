/*
 * Measures how much sun and sky each receiver and each ground cell sees, by drawing the casters
 * into height maps. CastShadows looks along the sun's directions on the calling thread while three
 * other threads share the sky's, and each of them runs Look. For every direction Look aims one
 * HeightMap, adds all casters and only then asks it about the ground and the receivers, since the
 * map holds one direction at a time. The sums gather in a Tally, which is averaged once the shares
 * have been added together.
 */
#include "engine/gfx/bake/Shadows.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>

#include "engine/gfx/bake/Tiles.h"

namespace velliora {
namespace {

constexpr int kSunSamples = 4;
constexpr float kSunSpread = 0.025f;
constexpr int kSkySamples = 24;
constexpr int kSkyThreads = 3;
constexpr float kSkySpread = 0.93f;    // the sine of the lowest sample's angle from straight up
// Sample 23 leans out by sqrt(23.5 / 24) * 0.93 = 0.920 and stands 0.391 high, which is a slide of
// 2.35. This must grow if the spread or the number of samples makes that slide longer.
constexpr float kLongestSlide = 2.4f;  // units sideways for each unit of height, along that sample
constexpr float kGoldenAngle = 2.39996f;
constexpr float kSunCellsPerUnit = Tiles::kTexelsPerUnit;
constexpr float kSkyCellsPerUnit = Tiles::kTexelsPerUnit / 2.0f;
constexpr float kLowestCaster = 0.07f;
constexpr float kNothing = -100;
constexpr float kBiasInCells = 1.2f;  // keeps a face from shading itself

std::vector<Vec3> SunDirections() {
    std::vector<Vec3> directions;
    for (int i = 0; i < kSunSamples; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSunSamples;
        // The sum is not quite of length 1, but Aim divides by its height, so only the slant
        // decides where things slide.
        directions.push_back(kTowardsSun + Vec3(std::cos(angle), 0, std::sin(angle)) * kSunSpread);
    }
    return directions;
}

/// One thread's share of a spiral that is densest overhead, where the sky gives most.
std::vector<Vec3> SkyDirections(int share) {
    std::vector<Vec3> directions;
    // Share 1 takes samples 1, 4, 7 and so on up to 22, so the three shares cover each sample
    // once.
    for (int i = share; i < kSkySamples; i += kSkyThreads) {
        const float out = std::sqrt((static_cast<float>(i) + 0.5f) / kSkySamples) * kSkySpread;
        const float angle = static_cast<float>(i) * kGoldenAngle;
        directions.emplace_back(out * std::cos(angle), std::sqrt(1 - out * out), out * std::sin(angle));
    }
    return directions;
}

/// The greatest height of what slides onto each place of an area, along one direction.
class HeightMap {
public:
    /// Leaves room for the longest slide, so that its memory is asked for only once.
    HeightMap(const Footprint& ground, float tallest, float cellsPerUnit)
        : ground(ground), tallest(tallest), heights({ground.min, ground.max + ShadowReach(tallest)}, cellsPerUnit) {}

    /// Empties it for another direction.
    void Aim(Vec3 direction) {
        // A direction along (-0.56, 0.80, 0.16) gives a slide of (0.7, -0.2), so a point 2 units
        // up lands 1.4 and -0.4 units to the side. Swept reads the slide, so it is set before the
        // area.
        slide = -OnGround(direction) / direction.y;
        area = Swept(ground, tallest);
        heights.Reset(area, kNothing);
    }

    void Add(const Placement& caster) {
        if (caster.bounds.max.y < kLowestCaster) return;
        // A caster outside the area can still slide into it, so its whole path from the ground to
        // its top is tested.
        if (!Swept(Footprint::Under(caster.bounds), caster.bounds.max.y).Overlaps(area)) return;

        const Mesh& mesh = caster.model->mesh;
        slid.clear();
        for (const Vertex& vertex : mesh.vertices) {
            const Vec3 point = caster.matrix * Vec4(vertex.position, 1);
            // Ground receives shadows but casts none, so it enters at a height that blocks
            // nothing.
            slid.emplace_back(heights.Locate(Slid(point)), vertex.surface == Surface::Ground ? kNothing : point.y);
        }
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            heights.Raise(slid[mesh.indices[i]], slid[mesh.indices[i + 2]], slid[mesh.indices[i + 1]]);
        }
    }

    // Something 0.08 above the point or less leaves it fully lit, 0.4 or more hides it, and 0.24,
    // halfway, gives 0.5. A place that nothing reached is far below any such point and gives 1.
    float Sees(Vec3 point) const { return 1 - glm::smoothstep(0.08f, 0.4f, heights.Nearest(Slid(point)) - point.y); }

    /// The raster lies inside this map and is as dense.
    void CountOpenGround(Raster& counts) const {
        // Ground at height 0 does not slide, so one offset between the two rasters serves for all
        // cells.
        const glm::ivec2 offset = heights.Locate(counts.CentreOf(0, 0));
        for (int y = 0; y < counts.Size().y; ++y) {
            for (int x = 0; x < counts.Size().x; ++x) {
                counts.At(x, y) += heights.At(x + offset.x, y + offset.y) < kLowestCaster ? 1.0f : 0.0f;
            }
        }
    }

private:
    Vec2 Slid(Vec3 point) const { return OnGround(point) + slide * point.y; }
    Footprint Swept(const Footprint& from, float height) const {
        return from.Joined({from.min + slide * height, from.max + slide * height});
    }

    Footprint ground;
    float tallest;
    Vec2 slide{0};
    Footprint area;
    Raster heights;
    std::vector<Vec3> slid;
};

/// What has been seen along some directions, before it is averaged.
struct Tally {
    // For each receiver, the weighted sum of what it saw and the sum of the weights alone. They
    // stay apart so that tallies of different directions can still be added.
    std::vector<float> seen, weights;
    Raster ground;
    std::size_t directions;

    void Add(const Tally& other) {
        const auto add = [](std::vector<float>& sums, const std::vector<float>& more) {
            std::ranges::transform(sums, more, sums.begin(), std::plus());
        };
        add(seen, other.seen);
        add(weights, other.weights);
        add(ground.values, other.ground.values);
        directions += other.directions;
    }

    // Moves the sums out, so a tally can be averaged only once, after the last Add.
    Visibility Average() && {
        std::ranges::transform(seen, weights, seen.begin(), std::divides());
        for (float& open : ground.values) open /= static_cast<float>(directions);
        ground.Blur();
        return {std::move(seen), std::move(ground)};
    }
};

Tally Look(const std::vector<Vec3>& directions, float cellsPerUnit, std::span<const Placement> casters,
           std::span<const Receiver> receivers, const Footprint& ground) {
    // The map need only reach as far as the highest receiver slides; casters may be taller, and
    // what lands outside is not asked for.
    float tallest = 0;
    for (const Receiver& receiver : receivers) tallest = std::max(tallest, receiver.position.y);

    const std::vector<float> zeros(receivers.size());
    Tally tally{zeros, zeros, Raster(ground, cellsPerUnit), directions.size()};
    HeightMap map(ground, tallest, cellsPerUnit);
    for (const Vec3 direction : directions) {
        map.Aim(direction);
        for (const Placement& caster : casters) map.Add(caster);
        map.CountOpenGround(tally.ground);
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            const auto& [position, normal] = receivers[i];
            // Directions that the surface faces count most. The small extra keeps the sum of
            // weights above zero for a receiver that faces away from all of them.
            const float weight = std::max(glm::dot(normal, direction), 0.0f) + 0.01f;
            // The bias is 0.12 units for the sun's 10 cells per unit and 0.24 for the sky's 5.
            tally.seen[i] += weight * map.Sees(position + normal * (kBiasInCells / cellsPerUnit));
            tally.weights[i] += weight;
        }
    }
    return tally;
}

}  // namespace

float ShadowReach(float height) {
    return std::max(height, 0.0f) * kLongestSlide;
}

Shadows CastShadows(std::span<const Placement> casters, std::span<const Receiver> receivers, const Footprint& ground) {
    std::vector<std::future<Tally>> skyShares;
    for (int share = 0; share < kSkyThreads; ++share) {
        skyShares.push_back(
            std::async(std::launch::async, Look, SkyDirections(share), kSkyCellsPerUnit, casters, receivers, ground));
    }
    Visibility sun = Look(SunDirections(), kSunCellsPerUnit, casters, receivers, ground).Average();

    Tally sky = skyShares.front().get();
    // Shares are added in a fixed order, not as they finish, so rounding does not vary with the
    // timing of the threads.
    for (auto& share : std::span(skyShares).subspan(1)) sky.Add(share.get());
    return {std::move(sun), std::move(sky).Average()};
}

}  // namespace velliora
