/*
 * Turns the game clock's moment into date texts, elapsed seconds and day numbers for timers and
 * daily records. The other clock functions go through GameNow, so they all share its moment. Only
 * RealDeltaWhileRunning reads the frame time instead.
 */
#include "progression/RealTime.h"

#include <algorithm>
#include <cmath>

#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "foundation/profile/ProfileManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {

namespace {

constexpr int kLongestYear = 366;
/// A year of 366 days comes at least this often.
constexpr int kYearsToALeapDay = 8;

int DayNumber(DateTime date) {
    // Drops the time of day first, so every moment of one date gives the same number. Rounding
    // keeps a floating-point day count from falling one short.
    return static_cast<int>(std::lround((date.Date() - DateTime::Min()).TotalDays()));
}

}  // namespace

DateTime GameNow() {
    return ProfileManager::PlayerData().timeManager->Now();
}

std::string DateIn(double seconds) {
    return (GameNow() + TimeSpan::FromSeconds(seconds)).ToString();
}

double SecondsSince(std::string_view date) {
    const auto moment = DateTime::Parse(date);
    return moment ? (GameNow() - *moment).TotalSeconds() : 0;
}

double TimeAwaySince(std::string_view date) {
    return TimeAway(SecondsSince(date));
}

double TimeAway(double secondsSince) {
    return std::max(secondsSince, 0.0);
}

int Today() {
    return DayNumber(GameNow());
}

std::optional<int> ReadDay(int stored) {
    if (stored > kLongestYear) return std::min(stored, Today());
    if (stored < 1) return std::nullopt;
    // From today, then from the last day of each year before.
    DateTime latest = GameNow().Date();
    // With today on day 40 and 300 stored, 40 - 300 is negative, so the search steps back 40 days
    // to 31 December. In a year of 365 days the day is 65 days before that. Day 366 passes over
    // the shorter years until one is long enough.
    for (int years = 0; years < kYearsToALeapDay; ++years) {
        const int daysBack = latest.DayOfYear() - stored;
        if (daysBack >= 0) return DayNumber(latest) - daysBack;
        latest = latest - TimeSpan::FromDays(latest.DayOfYear());
    }
    return std::nullopt;
}

double SecondsToNewDay() {
    return (TimeSpan::FromDays(1) - GameNow().TimeOfDay()).TotalSeconds();
}

float RealDeltaWhileRunning() {
    // The scaled delta only tells whether the game runs; the length returned ignores the speed.
    return Time::Delta() > 0 ? Time::UnscaledDelta() : 0;
}

}  // namespace velliora
