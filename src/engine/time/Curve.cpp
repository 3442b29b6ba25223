/*
 * Evaluates a curve as one cubic per pair of neighbouring keys, shaped by tangents that are worked
 * out from the keys at each call.
 */
#include "engine/time/Curve.h"

#include <algorithm>

namespace velliora {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// Level at the ends, peaks and dips, so the curve never overshoots its keys.
float Tangent(const std::vector<Vec2>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. The test against zero
    // also keeps two flat sides from dividing zero by zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace

float Curve::Evaluate(float time) const {
    // Negated so that NaN lands on the first key too. Past both tests, `next` has a key on either
    // side.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bend = (1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next);
    // A smoothstep between the two values, plus a tangent term that vanishes at t = 0 and t = 1.
    return glm::mix(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

void Codec<Curve>::Read(const Data& data, Curve& value, Reading) {
    auto keys = data.As<std::vector<Vec2>>();
    // Equal times count as out of order, since Slope and Evaluate divide by the gap between them.
    const auto isOutOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
    if (keys.empty() || std::ranges::adjacent_find(keys, isOutOfOrder) != keys.end()) {
        data.Fail("expected at least one key, in order of time");
    }
    value.keys = std::move(keys);
}

void Codec<Curve>::Write(JsonWriter& out, const Curve& value) {
    Codec<std::vector<Vec2>>::Write(out, value.keys);
}

}  // namespace velliora
