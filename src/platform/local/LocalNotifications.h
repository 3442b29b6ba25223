#pragma once

#include <functional>
#include <vector>

#include "platform/Notifications.h"
#include "platform/local/LocalFiles.h"
#include "platform/local/Responder.h"

namespace velliora::platform {

/// Keeps the channels and the schedule in notifications.json. Nothing is ever shown.
class LocalNotifications : public Notifications, public StandIn {
public:
    LocalNotifications(Responder& responder, const std::string& folder);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelID) override;
    void CancelAllScheduled() override;

private:
    struct State;

    /// The changes of one frame are written together.
    void Change(std::function<void(State&)> change);
    void ApplyChanges();

    StateFile file;
    std::vector<std::function<void(State&)>> changes;
};

}  // namespace velliora::platform
