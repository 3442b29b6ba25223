#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ambient.h"
#include "engine/data/Fields.h"

namespace velliora {

/// A length of time, to the microsecond. Lengths beyond ten thousand years saturate.
struct TimeSpan {
    std::int64_t microseconds = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }
    // Its parts, as a clock shows them.
    int Days() const { return static_cast<int>(microseconds / 86'400'000'000); }
    int Hours() const { return static_cast<int>(microseconds / 3'600'000'000 % 24); }
    int Minutes() const { return static_cast<int>(microseconds / 60'000'000 % 60); }
    int Seconds() const { return static_cast<int>(microseconds / 1'000'000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {microseconds + other.microseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {microseconds - other.microseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment on the local wall clock, in the years 1 to 9999. Arithmetic stops at those ends.
struct DateTime {
    std::int64_t microseconds = 0;  ///< Since 1970-01-01T00:00:00.

    static DateTime Now();
    /// `Now`, less the machine's offset from UTC: for spans that a change of time zone must not stretch.
    static DateTime UtcNow();
    static DateTime Min();
    static DateTime Max();
    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2030-01-07T12:00:00", with milliseconds when there are any.
    std::string ToString() const;

    /// Midnight at the start of its day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.microseconds}; }
    TimeSpan operator-(DateTime other) const { return {microseconds - other.microseconds}; }
    auto operator<=>(const DateTime&) const = default;
};

DECLARE_CODEC(DateTime);
// Stored as "" when empty; text that is no date reads as empty.
DECLARE_CODEC(std::optional<DateTime>);

/// Where `DateTime::Now` comes from.
class WallClock : public Ambient<WallClock> {
public:
    using Source = std::function<DateTime()>;

    explicit WallClock(Source source) : source(std::move(source)) {}
    DateTime Read() const { return source(); }
    /// The machine's own local time.
    static DateTime System();

private:
    Source source;
};

}  // namespace velliora
