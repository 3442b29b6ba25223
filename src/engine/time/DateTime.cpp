/*
 * Turns a count of microseconds into calendar parts and text, and back. Calendar parts go through
 * Calendar, which finds the day, and Midnight, which turns a day back into a count. Now reads the
 * ambient WallClock, so its source decides what time it is, while System asks the machine. The
 * codecs store dates in the form that ToString writes and Parse reads.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Format.h"

namespace velliora {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMicrosecondsPerDay = 86'400'000'000;
// Counts each year as a leap year, so it exceeds the distance from Min to Max. In microseconds it
// is about 3.2e17, well inside 64 bits.
constexpr double kLongestSeconds = 10'000 * 366 * 86'400.0;

DateTime Midnight(chrono::year_month_day date) {
    return {chrono::sys_days(date).time_since_epoch().count() * kMicrosecondsPerDay};
}

chrono::year_month_day Calendar(DateTime time) {
    // Rounds down, not toward zero, so that one microsecond before 1970 falls on 1969-12-31 and
    // not on 1970-01-01.
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(time.microseconds)));
}

// A '0' in the pattern stands for one digit, and other characters stand for themselves. Lengths
// must match too, so trailing text is refused.
bool Fits(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern,
                              [](char c, char want) { return want == '0' ? c >= '0' && c <= '9' : c == want; });
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass through the clamp and has no defined rounding, so it becomes an empty span.
    // Infinities end at the limits.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * 1e6)};
}

DateTime DateTime::Now() {
    return WallClock::Get().Read();
}

DateTime DateTime::Min() {
    return Midnight(chrono::year(1) / 1 / 1);
}

DateTime DateTime::Max() {
    return {Midnight(chrono::year(10'000) / 1 / 1).microseconds - 1};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const bool hasMilliseconds = Fits(text, "0000-00-00T00:00:00.000");
    if (!hasMilliseconds && !Fits(text, "0000-00-00T00:00:00")) return std::nullopt;
    // Fits has already shown that each field is all digits, hence the unchecked dereference.
    const auto field = [text](std::size_t start, std::size_t length) { return *ParseInt(text.substr(start, length)); };

    const auto date = chrono::year(field(0, 4)) / field(5, 2) / field(8, 2);
    const int hour = field(11, 2);
    const int minute = field(14, 2);
    const int second = field(17, 2);
    // `ok` refuses days such as February 30, but chrono accepts the year 0, which lies before Min.
    if (!date.ok() || field(0, 4) == 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const double fraction = hasMilliseconds ? field(20, 3) / 1000.0 : 0;
    return Midnight(date) + TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second + fraction);
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    const std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                                         time.Minutes(), time.Seconds());
    // Finer parts are cut off, so a time with 1500 microseconds past the second is written as .001
    // and reads back 500 microseconds earlier.
    const auto milliseconds = time.microseconds / 1000 % 1000;
    return milliseconds == 0 ? text : fmt::format("{}.{:03}", text, milliseconds);
}

DateTime DateTime::Date() const {
    return Midnight(Calendar(*this));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

int DateTime::DayOfYear() const {
    // January 1 is zero days past itself, and counts as day 1.
    return (*this - Midnight(Calendar(*this).year() / 1 / 1)).Days() + 1;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return std::clamp(DateTime{microseconds + span.microseconds}, Min(), Max());
}

DateTime DateTime::UtcNow() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the machine's at this moment, even when the WallClock source is something
    // else.
    return Now() - TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime WallClock::System() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the offset makes the count read as local time: two hours east of UTC, 10:00 UTC is
    // stored as 12:00.
    const auto sinceEpoch = now.time_since_epoch() + chrono::seconds(local.tm_gmtoff);
    return {chrono::duration_cast<chrono::microseconds>(sinceEpoch).count()};
}

void Codec<DateTime>::Read(const Data& data, DateTime& value, Reading) {
    const auto date = DateTime::Parse(data.AsString());
    if (!date) data.Fail("expected a date such as 2030-01-07T12:00:00");
    value = *date;
}

void Codec<DateTime>::Write(JsonWriter& out, const DateTime& value) {
    out.String(value.ToString());
}

void Codec<std::optional<DateTime>>::Read(const Data& data, std::optional<DateTime>& value, Reading) {
    // Data that is not a string also reads as empty, whereas the plain DateTime codec reports text
    // it can't parse.
    value = data.IsString() ? DateTime::Parse(data.AsString()) : std::nullopt;
}

void Codec<std::optional<DateTime>>::Write(JsonWriter& out, const std::optional<DateTime>& value) {
    out.String(value ? value->ToString() : "");
}

}  // namespace velliora
