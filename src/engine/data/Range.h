#pragma once

#include <algorithm>
#include <limits>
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

/// Any value that is not below 0: an amount that can be paid, earned or needed, and never owed.
template <class T>
inline constexpr Range<T> kNotNegative{0, std::numeric_limits<T>::max()};

/// Brings `value` into `range`; true if it had to move.
template <class T, class Bound>
requires std::is_arithmetic_v<T>
bool HoldTo(T& value, const Range<Bound>& range) {
    const T held = std::clamp(value, static_cast<T>(range.lowest), static_cast<T>(range.highest));
    return std::exchange(value, held) != held;
}

}  // namespace velliora
