#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace velliora {

/// The values from `lowest` to `highest`. A stored record that holds a number outside them reads as the nearest of
/// them, and an asset that does is a mistake. For a list or optional of numbers it bounds each of them.
template <class T>
struct Range {
    T lowest;
    T highest;
};

/// Brings `value` into `range`; true if it had to move. Also for a list or optional of numbers.
template <class T, class Bound>
requires std::is_arithmetic_v<T>
bool HoldTo(T& value, const Range<Bound>& range) {
    const T held = std::clamp(value, static_cast<T>(range.lowest), static_cast<T>(range.highest));
    return std::exchange(value, held) != held;
}
template <class T, class Bound>
bool HoldTo(std::vector<T>& list, const Range<Bound>& range);
template <class T, class Bound>
bool HoldTo(std::optional<T>& value, const Range<Bound>& range);

template <class T, class Bound>
bool HoldTo(std::vector<T>& list, const Range<Bound>& range) {
    bool isMoved = false;
    for (T& value : list) isMoved = HoldTo(value, range) || isMoved;
    return isMoved;
}
template <class T, class Bound>
bool HoldTo(std::optional<T>& value, const Range<Bound>& range) {
    return value && HoldTo(*value, range);
}

}  // namespace velliora
