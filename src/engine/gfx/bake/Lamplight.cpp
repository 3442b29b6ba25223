/*
 * Adds up the lamps that reach a point and dims the garden by its distance from the rooms, which
 * are the footprints of indoor placements. `Within` shortens both lists for many calls of `At`
 * inside one area, without changing their results.
 */
#include "engine/gfx/bake/Lamplight.h"

#include <algorithm>

namespace velliora {
namespace {

constexpr float kRoomLight = 0.36f;
constexpr float kRoomMargin = 0.1f;
constexpr float kExposure = 0.85f;
constexpr float kGroundHeight = 0.1f;
constexpr float kHeightWeight = 0.25f;  // pools are taller than wide, so that high lamps reach the tables
constexpr float kDimmingStart = 3;
constexpr float kDarkestGarden = 0.72f;

}  // namespace

Lamplight::Lamplight(std::span<const Placement> placements) {
    for (const Placement& placement : placements) {
        if (placement.indoors) rooms.push_back(Footprint::Under(placement.bounds).Grown(kRoomMargin));
        for (Lamp lamp : placement.model->lamps) {
            // Changes a copy, and only its position: the radius stays the same even when the
            // matrix scales the model.
            lamp.position = placement.matrix * Vec4(lamp.position, 1);
            lamps.push_back(lamp);
        }
    }
}

Lamplight Lamplight::Within(const Footprint& area) const {
    Lamplight nearby;
    std::ranges::copy_if(lamps, std::back_inserter(nearby.lamps),
                         [&](const Lamp& lamp) { return area.DistanceTo(OnGround(lamp.position)) < lamp.radius; });
    std::ranges::copy_if(rooms, std::back_inserter(nearby.rooms),
                         [&](const Footprint& room) { return room.Overlaps(area); });
    return nearby;
}

float Lamplight::At(Vec3 point, Vec3 normal) const {
    const Footprint spot{OnGround(point), OnGround(point)};
    // Room light counts once, however many rooms overlap here.
    float light =
        std::ranges::any_of(rooms, [&](const Footprint& room) { return room.Overlaps(spot); }) ? kRoomLight : 0;
    // With radius 4, a lamp 4 units straight above a table gives 1 - 0.25 = 0.75, where full
    // weight would give 0. On the ground height is ignored.
    const Vec3 weights(1, point.y > kGroundHeight ? kHeightWeight : 0, 1);
    for (const Lamp& lamp : lamps) {
        const Vec3 way = lamp.position - point;
        const float falloff = 1 - glm::dot(way * way, weights) / (lamp.radius * lamp.radius);
        // Written as a negation so that NaN, as from a zero radius at the lamp itself, is skipped
        // too.
        if (!(falloff > 0)) continue;
        const float facing = glm::dot(normal, way) / std::max(glm::length(way), 1e-3f);
        light += lamp.strength * falloff * falloff * (0.65f + 0.35f * facing);
    }
    return std::min(light * kExposure, 1.0f);
}

float Lamplight::GardenBrightness(Vec2 point) const {
    if (rooms.empty()) return 1;
    float distance = kDimmingReach;
    for (const Footprint& room : rooms) distance = std::min(distance, room.DistanceTo(point));
    // Halfway, at 9.5 units, the brightness is 0.86.
    return glm::mix(1.0f, kDarkestGarden, glm::smoothstep(kDimmingStart, kDimmingReach, distance));
}

}  // namespace velliora
