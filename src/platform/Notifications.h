#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace velliora::platform {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
};

/// Notifications that the device shows by itself while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Replaces a channel of the same id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelID) = 0;
    virtual void CancelAllScheduled() = 0;
};

}  // namespace velliora::platform
