/*
 * Turns a number of seconds into timer text by splitting it into a TimeSpan and padding the
 * smaller units to two digits. The float forms first round to whole milliseconds, while the
 * countdown to a new day takes a double and splits it as it comes.
 */
#include "foundation/numbers/TimeUtil.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Format.h"
#include "engine/time/DateTime.h"

namespace velliora {
namespace {

// Takes off float noise before the split, so that a value a hair under a whole second is not shown
// a second short: 59.9996 becomes 60, which TimeToString gives as "1m 00s".
TimeSpan ToMilliseconds(float seconds) {
    return TimeSpan::FromSeconds(std::round(seconds * 1000.0) / 1000);
}

std::string Two(int component) {
    return FormatPadded(component, 2);
}

}  // namespace

std::string TimeUtil::TimeToString(float inputTime) {
    const TimeSpan time = ToMilliseconds(inputTime);
    if (time.TotalDays() >= 1) return fmt::format("{}d {}h {}m", time.Days(), Two(time.Hours()), Two(time.Minutes()));
    // Less than a day is left at this point, so the form without days loses nothing.
    if (time.TotalHours() >= 1) return RemainTimeToString(inputTime);
    if (time.TotalMinutes() >= 1) return fmt::format("{}m {}s", time.Minutes(), Two(time.Seconds()));
    return fmt::format("{}s", time.Seconds());
}

std::string TimeUtil::RemainTimeToString(float remainTime) {
    const TimeSpan time = ToMilliseconds(remainTime);
    return fmt::format("{}h {}m {}s", time.Hours(), Two(time.Minutes()), Two(time.Seconds()));
}

std::string TimeUtil::RemainTimeToString2(float remainTime) {
    const TimeSpan time = ToMilliseconds(remainTime);
    return fmt::format("{}:{}:{}", time.Hours(), Two(time.Minutes()), Two(time.Seconds()));
}

std::string TimeUtil::RemainTimeToString3(float remainTime) {
    const TimeSpan time = ToMilliseconds(remainTime);
    return fmt::format("{}h {}m", time.Hours(), Two(time.Minutes()));
}

std::string TimeUtil::RemainTimeToString4(float remainTime) {
    const TimeSpan time = ToMilliseconds(remainTime);
    return fmt::format("{}:{}", Two(time.Minutes()), Two(time.Seconds()));
}

std::string TimeUtil::TimeToNewDay(double secondsLeft) {
    const TimeSpan left = TimeSpan::FromSeconds(secondsLeft);
    return fmt::format("{}h: {}m: {}s", left.Hours(), Two(left.Minutes()), Two(left.Seconds()));
}

}  // namespace velliora
