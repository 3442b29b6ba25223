#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>

namespace velliora {

/// The values from `lowest` to `highest`. A stored record that holds a number outside them reads as the nearest of
/// them, and an asset that does is a mistake.
template <class T>
struct Range {
    T lowest;
    T highest;
};

/// Brings `value` into `range`; true if it had to move.
template <class T, class Bound>
requires std::is_arithmetic_v<T>
bool HoldTo(T& value, const Range<Bound>& range) {
    const T held = std::clamp(value, static_cast<T>(range.lowest), static_cast<T>(range.highest));
    return std::exchange(value, held) != held;
}

}  // namespace velliora
