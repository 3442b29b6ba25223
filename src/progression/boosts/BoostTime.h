#pragma once

#include <string>

// What the ad boosts and the marketing campaign have in common.
namespace velliora {

/// The free sample that a tutorial hands out.
inline constexpr float kTutorialBoostSeconds = 120;

/// "9m 05s", the minutes padded to `minuteDigits`. Whole hours are left out.
std::string MinutesAndSeconds(float seconds, int minuteDigits);
/// MinutesAndSeconds below an hour, "1h 05m" from then on.
std::string ShortBoostTime(float seconds, int minuteDigits);

}  // namespace velliora
