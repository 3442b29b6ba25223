/*
 * Formats the time left on a boost, choosing the form by whether a whole hour remains.
 */
#include "progression/boosts/BoostTime.h"

#include "engine/core/Format.h"
#include "engine/time/DateTime.h"
#include "foundation/numbers/TimeUtil.h"

namespace velliora {

std::string MinutesAndSeconds(float seconds, int minuteDigits) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Minutes() is the part within the hour: 3725 seconds give "2m 05s" with one minute digit,
    // which is why ShortBoostTime comes here only below an hour.
    return FormatText("{0}m {1}s", FormatPadded(span.Minutes(), minuteDigits), FormatPadded(span.Seconds(), 2));
}

std::string ShortBoostTime(float seconds, int minuteDigits) {
    const bool isUnderAnHour = TimeSpan::FromSeconds(seconds).TotalHours() < 1;
    return isUnderAnHour ? MinutesAndSeconds(seconds, minuteDigits) : TimeUtil::RemainTimeToString3(seconds);
}

}  // namespace velliora
