#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/time/DateTime.h"
#include "foundation/profile/Ranges.h"

namespace velliora {

/// The restaurant's clock, shared by all worlds, and the measure of how long the player was away.
class CustomTimeManager {
public:
    static constexpr int kOpeningHour = 6;

    int dayInGame = 0;
    int hours = 0;
    int minutes = 0;
    /// The real time of the last frame in which the clock ran: in any world, and in the event's.
    std::optional<DateTime> trueDateOff;
    std::optional<DateTime> trueDateOff_Christmas;
    bool IsFastNight = false;
    int DayRealPlayed = 0;

    /// Whether the device's clock shows a moment before the latest one that the game has seen, since this launch or
    /// when it was last on: a clock set back brings no new day, and the day's allowances wait for a date past that one.
    bool IsClockBehind() const;

    /// Reads the record, measures the absence and catches up, one game minute to a real second, raising nothing.
    void LoadData();
    /// Does nothing outside a world, or during the opening story.
    void SaveData();
    std::string GetJsonData() const;
    /// Raises "PayCashPerHour" at each hour of the day, and "CloseRestaurant" at midnight.
    void Update();

    /// "07:05"
    std::string ToString() const;
    bool IsOffRestaurant() const { return hours < kOpeningHour; }
    /// From 06:10 to 23:59.
    bool IsAcceptCustomer() const;
    /// From 06:10 to 19:59.
    bool IsAcceptFamousCustomer() const;
    /// From 20:00 to 05:59.
    bool IsDark() const;

    /// The seconds away that earn something.
    int GetOfflineTime() const;
    int GetOfflineTimeExactly() const { return offlineTime; }
    /// What the timers that run while the game is closed count of the absence: nothing for a clock set back.
    int GetTimeAway() const;
    /// The same for the sale cycles, which every world scene loads again: all of it the first time, then nothing.
    int TakeTimeAwayOfSales() { return std::exchange(isSalesAbsenceCounted, true) ? 0 : GetTimeAway(); }
    /// "1d 02h 05m"
    std::string FormatOfflineTimeToString() const;

    void FastNight() { IsFastNight = true; }
    void SkipNight();

    void Fields(auto& field) {
        field("dayInGame", dayInGame, kCounts);
        field("hours", hours, Range<int>{0, 23});
        // Below 0 after the device's clock was set back; a catch-up may pass 59 until the next game minute.
        field("minutes", minutes, Range<int>{-59, 2 * 59});
        field("trueDateOff", trueDateOff);
        field("trueDateOff_Christmas", trueDateOff_Christmas);
        field("IsFastNight", IsFastNight);
        field("DayRealPlayed", DayRealPlayed, kCounts);
    }

private:
    void CatchUp();
    void WatchRealDate();
    float GameSpeed() const;
    void AddHour();

    /// The part of the running game minute that has passed, in millionths: whole steps add up exactly, so that 40
    /// frames of a sixtieth of a second at 1.5 game minutes a second make one minute.
    int minuteProgress = 0;
    int offlineTime = 0;
    int offlineTime_Christmas = 0;
    bool isSalesAbsenceCounted = false;
    DateTime latestSeen = DateTime::Min();
};

}  // namespace velliora
