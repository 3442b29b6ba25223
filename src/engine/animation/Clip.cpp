/*
 * Does the arithmetic of clips: `Smooth` prepares the slopes of a track once, and sampling then
 * reads a smooth or linear curve between its keys.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace velliora {
namespace {

float Slope(const Track::Key& from, const Track::Key& to) {
    // Two keys at the same time would otherwise divide by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean is what keeps the curve between its keys.
float JoinSlopes(float before, float after) {
    // Slopes of 1 and 3 join as 1.5; at a peak or a flat stretch the result is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

PartPose PartPose::Mix(const PartPose& from, const PartPose& to, float share) {
    const Vec3 swing = to.turn - from.turn;
    return {.offset = glm::mix(from.offset, to.offset, share),
            .turn = from.turn + (swing - 360.0f * glm::round(swing / 360.0f)) * share,
            .scale = glm::mix(from.scale, to.scale, share),
            .alpha = glm::mix(from.alpha, to.alpha, share),
            .show = glm::mix(from.show, to.show, share)};
}

void Track::Smooth(bool wraps) {
    // The end keys keep a slope of 0 unless the clip wraps.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = JoinSlopes(Slope(keys[i - 1], keys[i]), Slope(keys[i], keys[i + 1]));
    }
    if (wraps && keys.size() > 2) {
        keys.front().slope = keys.back().slope =
            JoinSlopes(Slope(keys[keys.size() - 2], keys.back()), Slope(keys[0], keys[1]));
    }
}

float Track::Sample(float time, bool linear) const {
    // Finds the first key later than `time`, so `span` below is above 0. There must be at least
    // one key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key &from = *(next - 1), &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (linear) return glm::mix(from.value, to.value, t);
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

PartPose Clip::Sample(std::string_view part, float seconds, PartPose rest) const {
    const auto found = std::ranges::find(parts, part, &Part::name);
    if (found == parts.end()) return rest;
    for (const Track& track : found->tracks) track.channel(rest, track.Sample(seconds / length, linear));
    return rest;
}

}  // namespace velliora
