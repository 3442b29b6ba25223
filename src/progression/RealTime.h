#pragma once

#include <optional>
#include <string>
#include <string_view>

// Timers that go on while the game is closed keep their moments as date text, and count by the game clock's moment,
// which never goes back (`CustomTimeManager::Now`).
namespace velliora {

class DateTime;

/// The moment by which every timer of the game counts: the device's clock, but never before the latest moment seen,
/// so that a clock set back neither lengthens a timer nor brings back what has ended.
DateTime GameNow();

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

/// The real seconds that a timer running while the game is closed has used up since `date`. A clock that was set back
/// has used none, even once it is put forward again: it neither lengthens such a timer nor shortens it.
double TimeAwaySince(std::string_view date);
/// The same for seconds measured already.
double TimeAway(double secondsSince);

/// Today by the game's clock, as records keep a day: its number, counted from the first day that a date can hold. A
/// day is a date, so the same day of the year a year on is another day.
int Today();
/// The day that a record keeps as `stored`: a day's number, or from 1 to 366 the day of the year alone, which names the
/// latest such day up to today. A day past today reads as today, and nothing else is a day.
std::optional<int> ReadDay(int stored);
/// The real seconds until the game's clock reaches a new day: after a clock set back, the day after the latest moment
/// seen, not the device's.
double SecondsToNewDay();

/// This frame's real length, whatever the game's speed; 0 while the game stands still.
float RealDeltaWhileRunning();

}  // namespace velliora
