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
    /// The latest moment of a frame in which the clock ran: in any world, and in the event's. Neither goes back when
    /// the device's clock does, and the date of each is the last real day counted there.
    std::optional<DateTime> trueDateOff;
    std::optional<DateTime> trueDateOff_Christmas;
    /// The latest moment that the game has seen: at a load, which counts the absence up to it, or in a frame of the
    /// clock, which moves it on by the frame's time at least. It never goes back; a save that kept none takes the
    /// latest of its dates.
    std::optional<DateTime> latestSeen;
    bool IsFastNight = false;
    int DayRealPlayed = 0;

    /// The moment by which every allowance and timer counts: the device's clock, but never before the latest moment
    /// that the game has seen. A clock set back therefore repays no absence and brings no new day, however often it
    /// goes back and forth: the day's allowances wait for a date past that moment's.
    DateTime Now() const;

    /// Reads the record, measures the absence and catches up, one game minute to a real second, raising nothing.
    void LoadData();
    /// Measures the time since the latest moment seen, as a launch does, for the timers to take: at a launch and
    /// whenever the game comes back from the background.
    void MeasureTimeAway();
    /// Moves the clock on by the time away measured last, once, in whole hours and minutes, raising nothing. The first
    /// night after it runs fast.
    void CatchUp();
    /// Moves the latest moment seen on by a frame, in every scene: the timers count the frame there, so that no later
    /// measure counts it again, however far behind the device's clock is.
    void SeeFrame();
    /// Takes this moment as one in which the restaurant ran: the time before it is no longer away, paid or not. Each
    /// of the clock's frames does it, and a return from the background that the restaurant has dealt with, so that a
    /// save from then on holds the absence as over.
    void RunNow();
    /// Does nothing during the opening story, nor before the clock was ever stored outside a world: the first run's
    /// clock waits for the story.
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
    /// What the timers that count the absence as they load take of it: the time since the latest moment seen, none
    /// for a clock set back.
    int GetTimeAway() const;
    /// What the sale cycles, which run in a world and which every world scene loads again, take of the absence: the
    /// time since the restaurant last ran, up to the moment they take it, once for each measure. So the seconds of a
    /// boot or a journey count for them too.
    int TakeTimeAwayOfSales();
    /// "1d 02h 05m"
    std::string FormatOfflineTimeToString() const;

    void FastNight() { IsFastNight = true; }
    void SkipNight();

    void Fields(auto& field) {
        field("dayInGame", dayInGame, kCounts);
        field("hours", hours, Range<int>{0, 23});
        field("minutes", minutes, Range<int>{0, 59});
        field("trueDateOff", trueDateOff);
        field("trueDateOff_Christmas", trueDateOff_Christmas);
        field("IsFastNight", IsFastNight);
        field("DayRealPlayed", DayRealPlayed, kCounts);
        field("latestSeen", latestSeen);
    }

private:
    float GameSpeed() const;
    void AddHour();

    /// The part of the running game minute that has passed, in millionths: whole steps add up exactly, so that 40
    /// frames of a sixtieth of a second at 1.5 game minutes a second make one minute.
    int minuteProgress = 0;
    int offlineTime = 0;  ///< Since `trueDateOff`, at the last load.
    int offlineTime_Christmas = 0;
    int secondsSinceSeen = 0;  ///< Since the latest moment seen, at the last load.
    /// What the sale cycles have still to take of the last measure, and when it was made.
    std::optional<std::pair<int, DateTime>> salesTimeAway;
    std::optional<int> secondsToCatchUp;  ///< What the clock has still to catch up of the last measure.
};

}  // namespace velliora
