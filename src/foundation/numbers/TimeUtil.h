#pragma once

#include <string>

namespace velliora {

/// The texts of timers, from seconds. Each RemainTime form drops the units above its first.
class TimeUtil {
public:
    /// By size: "1d 01h 01m", "1h 02m 05s", "1m 00s", "9s".
    static std::string TimeToString(float inputTime);
    /// "1h 02m 05s"
    static std::string RemainTimeToString(float remainTime);
    /// "1:02:05"
    static std::string RemainTimeToString2(float remainTime);
    /// "1h 02m"
    static std::string RemainTimeToString3(float remainTime);
    /// "02:05"
    static std::string RemainTimeToString4(float remainTime);
    /// What is left until a new day: "0h: 00m: 30s".
    static std::string TimeToNewDay(double secondsLeft);
};

}  // namespace velliora
