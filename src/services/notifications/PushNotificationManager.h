#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

/// At every start, replaces the scheduled reminders with one for each of the next ten days.
class PushNotificationManager : public Behaviour {
public:
    void OnFirstFrame() override { RegisterChannels(); }

    /// Registers a channel for each day, then schedules the reminders.
    void RegisterChannels();
    void RegisterNotificationChannel(const std::string& channelID, const std::string& channelName);
    void ScheduleDailyPush();
    void ClearAllPush();
    void ScheduleNotification(const std::string& channelID, const std::string& title, const std::string& description,
                              double delayMilliseconds);
    /// The game never asks: reminders appear where the system allows them unasked.
    void AskNotificationPermission() {}
};

}  // namespace velliora
