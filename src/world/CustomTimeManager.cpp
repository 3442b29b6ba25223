#include "world/CustomTimeManager.h"

#include <algorithm>
#include <cmath>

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

/// Moves `last` on to `now`, and tells whether that is another date.
bool Advance(std::optional<DateTime>& last, DateTime now) {
    const bool isNewDate = last && last->Date() != now.Date();
    last = now;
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

    const DateTime now = DateTime::Now();
    latestSeen = std::max(now, trueDateOff.value_or(now));
    trueDateOff = trueDateOff.value_or(now);
    trueDateOff_Christmas = trueDateOff_Christmas.value_or(now);
    offlineTime = ToInt((now - *trueDateOff).TotalSeconds());
    offlineTime_Christmas = ToInt((now - *trueDateOff_Christmas).TotalSeconds());
    CatchUp();

    IsFastNight = true;
    DayRealPlayed = std::max(DayRealPlayed, 1);
}

void CustomTimeManager::CatchUp() {
    // The minutes may pass 59 here; the next game minute then starts the next hour.
    minutes = std::clamp(minutes, 0, 59) + offlineTime % 60;
    const int hoursSinceMidnight = std::clamp(hours, 0, 23) + std::max(offlineTime, 0) / 60;
    dayInGame = SaturatingAdd(dayInGame, hoursSinceMidnight / 24);
    hours = hoursSinceMidnight % 24;
}

void CustomTimeManager::SaveData() {
    if (!Tutorials::instance || Tutorials::instance->IsRunStory) return;
    SaveRecord(kRecordKey, *this);
}

std::string CustomTimeManager::GetJsonData() const {
    return Settings::GetString(kRecordKey);
}

void CustomTimeManager::Update() {
    WatchRealDate();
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

bool CustomTimeManager::IsClockBehind() const {
    return DateTime::Now() < latestSeen;
}

void CustomTimeManager::WatchRealDate() {
    PlayerData& player = ProfileManager::PlayerData();
    const DateTime now = DateTime::Now();
    latestSeen = std::max(latestSeen, now);
    if (Advance(trueDateOff, now)) {
        player.ResourceSave.ResetFreeGemAds();
        player.researchManager->ResetFreeAdsCustomer();
        DayRealPlayed = SaturatingAdd(DayRealPlayed, 1);
    }
    if (IsInEventWorld() && Advance(trueDateOff_Christmas, now)) player.christmasEventManager->ResetFreeAdsCustomer();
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
    // After the device's clock was set back, the minutes have to climb back to 0 first.
    return FormatPadded(hours, 2) + ":" + FormatPadded(std::max(minutes, 0), 2);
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
    return ToInt(TimeAway(offlineTime));
}

std::string CustomTimeManager::FormatOfflineTimeToString() const {
    const DateTime now = DateTime::Now();
    const TimeSpan away = now - trueDateOff.value_or(now);
    return FormatText("{0}d {1}h {2}m", away.Days(), FormatPadded(away.Hours(), 2), FormatPadded(away.Minutes(), 2));
}

void CustomTimeManager::SkipNight() {
    hours = kOpeningHour;
    minutes = 0;
    minuteProgress = 0;
}

}  // namespace velliora
