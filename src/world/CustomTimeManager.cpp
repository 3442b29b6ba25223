#include "world/CustomTimeManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "event/ChristmasEventManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"
#include "progression/cards/CardManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/tutorials/Tutorials.h"

namespace velliora {

namespace {

constexpr const char* kRecordKey = "CustomTimeManager";
constexpr int kFirstRunHour = 7;
constexpr int kFirstGuestMinute = 10;
constexpr int kDuskHour = 20;
constexpr int kSecondsPerHour = 3600;
constexpr int kWholeMinute = 1'000'000;

// Game minutes to a real second.
constexpr float kDaySpeed = 1.5f;
constexpr float kNightSpeed = 2.5f;
constexpr float kFastNightSpeed = 8;

bool IsInEventWorld() {
    return ProfileManager::PlayerData().christmasEventManager->IsPlayingEvent();
}

/// Moves `last` on to `latest`, the latest moment seen, and tells whether that is a later date.
bool Advance(std::optional<DateTime>& last, DateTime latest) {
    const bool isNewDate = last && last->Date() < latest.Date();
    last = std::max(last.value_or(latest), latest);
    return isNewDate;
}

}  // namespace

void CustomTimeManager::LoadData() {
    Log::Info("CustomTimeManager LoadData");
    LoadRecord(kRecordKey, *this);
    if (dayInGame < 1) {
        dayInGame = 1;
        hours = kFirstRunHour;
        minutes = 0;
    }

    // The first and last days that a date can hold are no moment that the game has seen, but what a damaged record
    // holds: such a date counts as now, as one that cannot be read. Anything later would hold every timer forever.
    for (std::optional<DateTime>* moment : {&trueDateOff, &trueDateOff_Christmas, &latestSeen}) {
        if (*moment &&
            (moment->value().Date() <= DateTime::Min() || moment->value().Date() >= DateTime::Max().Date())) {
            moment->reset();
        }
    }
    // A save that holds no latest moment takes the latest of its dates, and counts that day as played.
    if (!latestSeen) latestSeen = trueDateOff = std::max(trueDateOff, trueDateOff_Christmas);

    const DateTime now = DateTime::Now();
    trueDateOff = trueDateOff.value_or(now);
    trueDateOff_Christmas = trueDateOff_Christmas.value_or(now);
    MeasureTimeAway();
    CatchUp();
    DayRealPlayed = std::max(DayRealPlayed, 1);
}

void CustomTimeManager::MeasureTimeAway() {
    const DateTime now = DateTime::Now();
    const DateTime since = latestSeen.value_or(now);
    // The restaurant pays for the time since it last ran, even when a kill while loading cut the last launch short.
    offlineTime = ToInt((now - trueDateOff.value_or(now)).TotalSeconds());
    offlineTime_Christmas = ToInt((now - trueDateOff_Christmas.value_or(now)).TotalSeconds());
    secondsSinceSeen = ToInt((now - since).TotalSeconds());
    secondsToCatchUp = secondsSinceSeen;
    // Measured up to now, like the timers that count the absence: a record stored from here on counts no part of it
    // again.
    latestSeen = std::max(since, now);
    // By the game's moment, which the seconds played from here on move on even while the device's clock is behind.
    salesTimeAway = {ToInt(TimeAway(offlineTime)), *latestSeen};
}

void CustomTimeManager::CatchUp() {
    if (!secondsToCatchUp) return;
    // A game minute to each real second away, carried into whole hours; a clock set back adds nothing.
    const int secondsAway = std::max(*std::exchange(secondsToCatchUp, std::nullopt), 0);
    const int minutesSinceHour = std::clamp(minutes, 0, 59) + secondsAway % 60;
    const int hoursSinceMidnight = std::clamp(hours, 0, 23) + secondsAway / 60 + minutesSinceHour / 60;
    minutes = minutesSinceHour % 60;
    dayInGame = SaturatingAdd(dayInGame, hoursSinceMidnight / 24);
    hours = hoursSinceMidnight % 24;
    IsFastNight = true;
}

void CustomTimeManager::SaveData() {
    // Stored with the other records in every scene, so that a save is one moment of the game even while it loads.
    if (Tutorials::instance ? Tutorials::instance->IsRunStory : GetJsonData().empty()) return;
    SaveRecord(kRecordKey, *this);
}

std::string CustomTimeManager::GetJsonData() const {
    return Settings::GetString(kRecordKey);
}

void CustomTimeManager::Update() {
    RunNow();
    // Unscaled, so the speed boost does not shorten the day; but a frozen game has a frozen clock.
    if (Time::Delta() > 0) {
        const double step = std::round(static_cast<double>(Time::UnscaledDelta()) * GameSpeed() * kWholeMinute);
        minuteProgress = static_cast<int>(std::min(minuteProgress + step, static_cast<double>(kWholeMinute)));
    }
    // The excess above a whole minute is dropped: one game minute at most in a frame.
    if (minuteProgress < kWholeMinute) return;

    minuteProgress = 0;
    minutes = SaturatingAdd(minutes, 1);
    if (minutes < 60) return;
    minutes = 0;
    AddHour();
}

DateTime CustomTimeManager::Now() const {
    const DateTime now = DateTime::Now();
    return latestSeen ? std::max(now, *latestSeen) : now;
}

void CustomTimeManager::SeeFrame() {
    // Time runs in play even while the device's clock is behind: after a clock set back, a time zone crossed westward
    // or the end of summer time, the timers go on from the latest moment seen rather than stand still until the
    // device's clock catches up.
    const DateTime played = latestSeen.value_or(DateTime::Now()) + TimeSpan::FromSeconds(Time::UnscaledDelta());
    latestSeen = std::max(DateTime::Now(), played);
}

void CustomTimeManager::RunNow() {
    PlayerData& player = ProfileManager::PlayerData();
    const DateTime latest = Now();
    if (Advance(trueDateOff, latest)) {
        player.ResourceSave.ResetFreeGemAds();
        player.researchManager->ResetFreeAdsCustomer();
        DayRealPlayed = SaturatingAdd(DayRealPlayed, 1);
    }
    if (IsInEventWorld() && Advance(trueDateOff_Christmas, latest)) {
        player.christmasEventManager->ResetFreeAdsCustomer();
    }
}

float CustomTimeManager::GameSpeed() const {
    if (!IsOffRestaurant()) return kDaySpeed;
    return IsFastNight ? kFastNightSpeed : kNightSpeed;
}

void CustomTimeManager::AddHour() {
    if (++hours >= 24) {
        IsFastNight = false;
        dayInGame = SaturatingAdd(dayInGame, 1);
        hours = 0;
        EventManager::TriggerEvent(EventName::CloseRestaurant);
    } else if (!IsOffRestaurant()) {
        EventManager::TriggerEvent(EventName::PayCashPerHour);
    }
}

std::string CustomTimeManager::ToString() const {
    return FormatPadded(hours, 2) + ":" + FormatPadded(minutes, 2);
}

bool CustomTimeManager::IsAcceptCustomer() const {
    return hours > kOpeningHour || (hours == kOpeningHour && minutes >= kFirstGuestMinute);
}

bool CustomTimeManager::IsAcceptFamousCustomer() const {
    return IsAcceptCustomer() && !IsDark();
}

bool CustomTimeManager::IsDark() const {
    return hours >= kDuskHour || IsOffRestaurant();
}

int CustomTimeManager::GetOfflineTime() const {
    if (IsInEventWorld()) return std::clamp(offlineTime_Christmas, 0, kSecondsPerHour);
    const int countedHours = ProfileManager::PlayerData().cardManager->GetExtraHour_OfflineTimeCardIAP();
    return std::max(0, std::min(offlineTime, ToInt(static_cast<double>(countedHours) * kSecondsPerHour)));
}

int CustomTimeManager::GetTimeAway() const {
    return ToInt(TimeAway(secondsSinceSeen));
}

int CustomTimeManager::TakeTimeAwayOfSales() {
    const auto measured = std::exchange(salesTimeAway, std::nullopt);
    if (!measured) return 0;
    const auto& [secondsAway, measuredAt] = *measured;
    return SaturatingAdd(secondsAway, ToInt(TimeAway((Now() - measuredAt).TotalSeconds())));
}

std::string CustomTimeManager::FormatOfflineTimeToString() const {
    const TimeSpan away = TimeSpan::FromSeconds(std::max(offlineTime, 0));
    return FormatText("{0}d {1}h {2}m", away.Days(), FormatPadded(away.Hours(), 2), FormatPadded(away.Minutes(), 2));
}

void CustomTimeManager::SkipNight() {
    hours = kOpeningHour;
    minutes = 0;
    minuteProgress = 0;
}

}  // namespace velliora
