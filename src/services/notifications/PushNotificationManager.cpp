/*
 * Rebuilds the player's reminders from scratch, one for each of ten days. The channels are
 * registered first because each reminder is then scheduled on its own day's channel. Delays count
 * from the moment of scheduling, so a start within a day of the last one pushes the first reminder
 * back before it appears.
 */
#include "services/notifications/PushNotificationManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/Notifications.h"
#include "platform/Services.h"

namespace velliora {
namespace {

constexpr int kReminderDays = 10;
// 24 hours of 3,600 seconds, in milliseconds.
constexpr double kMillisecondsPerDay = 86'400'000;
constexpr const char* kTitle = "Velliora";
constexpr const char* kReminders[] = {
    "Build your own restaurant empire and become the richest manager!",
    "Eating out has never been this fun!",
    "Join the adventure of running a restaurant from scratch.",
    "Customers are coming in a lot, let's open the restaurant!",
    "Your restaurant is very crowded. Employees need your leadership, come back now!!!",
};

platform::Notifications& Service() {
    return platform::Services::Get().GetNotifications();
}

// Day 3 gives "day-3". Registering and scheduling both build the id here, so the two agree.
std::string ChannelOf(int day) {
    return "day-" + ToText(day);
}

}  // namespace

void PushNotificationManager::RegisterChannels() {
    for (int day = 1; day <= kReminderDays; ++day) RegisterNotificationChannel(ChannelOf(day), ChannelOf(day));
    ScheduleDailyPush();
}

void PushNotificationManager::RegisterNotificationChannel(const std::string& channelID,
                                                          const std::string& channelName) {
    Service().RegisterChannel({
        .id = channelID,
        .name = channelName,
        .description = "Generic notifications",
        .importance = platform::Importance::High,
        .canBypassDoNotDisturb = true,
        .showsBadge = true,
        .lights = true,
        .vibration = true,
        .lockScreenVisibility = platform::LockScreenVisibility::Private,
    });
}

void PushNotificationManager::ScheduleDailyPush() {
    // Without this, reminders from an earlier start would remain beside the new ones.
    ClearAllPush();
    Log::Info("Start schedule");
    for (int day = 1; day <= kReminderDays; ++day) {
        // Each day draws its text independently, so one text can come up on several days. Day 3
        // waits 259,200,000 milliseconds.
        ScheduleNotification(ChannelOf(day), kTitle, Random::Pick(kReminders), day * kMillisecondsPerDay);
    }
    Log::Info("End schedule");
}

void PushNotificationManager::ClearAllPush() {
    Log::Info("Clear All schedule");
    Service().CancelAllScheduled();
}

void PushNotificationManager::ScheduleNotification(const std::string& channelID, const std::string& title,
                                                   const std::string& description, double delayMilliseconds) {
    // Day 1 comes to 86,400 seconds, which puts the reminder 24 hours from now.
    const DateTime fireTime = DateTime::Now() + TimeSpan::FromSeconds(delayMilliseconds / 1000);
    Service().Schedule({title, description, "icon_0", "icon_1", fireTime}, channelID);
}

}  // namespace velliora
