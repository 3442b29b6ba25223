#pragma once

#include <string>
#include <string_view>

// Timers that go on while the game is closed keep their moments as date text.
namespace velliora {

/// The date text of the moment `seconds` from now.
std::string DateIn(double seconds);
inline std::string DateNow() {
    return DateIn(0);
}

// A text that is no date reads as this very moment: no time has passed since, and none is left until then.
double SecondsSince(std::string_view date);
inline double SecondsUntil(std::string_view date) {
    return -SecondsSince(date);
}

/// This frame's real length, whatever the game's speed; 0 while the game stands still.
float RealDeltaWhileRunning();

}  // namespace velliora
