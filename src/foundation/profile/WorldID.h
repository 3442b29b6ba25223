#pragma once

#include <string>

namespace velliora {

/// The restaurants are worlds 1 to 3.
inline constexpr int kFirstWorld = 1;
inline constexpr int kLastWorld = 3;
inline constexpr int kChristmasWorld = -1;

constexpr bool IsWorld(int world) {
    return world == kChristmasWorld || (world >= kFirstWorld && world <= kLastWorld);
}

/// Picks a world's own slot of a record. A number that is no world picks the first. The slots are a record's own
/// members, never temporaries, so handing one back is safe.
// NOLINTBEGIN(bugprone-return-const-ref-from-parameter)
template <class T>
constexpr T& ByWorld(int world, T& first, T& second, T& third, T& christmas) {
    switch (world) {
        case 2: return second;
        case 3: return third;
        case kChristmasWorld: return christmas;
        default: return first;
    }
}
// NOLINTEND(bugprone-return-const-ref-from-parameter)

inline std::string WorldSceneName(int world) {
    return world == kChristmasWorld ? "Event_NE" : "Level" + std::to_string(world);
}

}  // namespace velliora
