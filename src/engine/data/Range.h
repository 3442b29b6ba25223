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

/// The most that one authored amount may be: ten million. The game adds up and multiplies such amounts in 32-bit whole
/// numbers (a room's items, a day's salaries, a reward on top of the player's gems), and a few hundred of them must
/// still fit one.
inline constexpr int kMostAmount = 10'000'000;

/// An amount that an asset says is paid, earned or needed: never owed, and never more than the game's sums can hold.
/// The totals that records keep of such amounts are `kStoredAmounts`.
template <class T>
inline constexpr Range<T> kAuthoredAmount{0, static_cast<T>(kMostAmount)};

/// Brings `value` into `range`; true if it had to move.
template <class T, class Bound>
requires std::is_arithmetic_v<T>
bool HoldTo(T& value, const Range<Bound>& range) {
    const T held = std::clamp(value, static_cast<T>(range.lowest), static_cast<T>(range.highest));
    return std::exchange(value, held) != held;
}

}  // namespace velliora
