/*
 * Records notification channels and scheduled notifications by editing one JSON state. Each public
 * call only queues a function that edits the state. The first in an empty queue also asks for
 * ApplyChanges, which later reads the file once, runs the queued edits in call order and writes
 * the result back.
 */
#include "platform/local/LocalNotifications.h"

#include <utility>

namespace velliora::platform {
namespace {

// Adds no data, only the JSON keys of the base's members. The keys must match those in files
// already written.
struct StoredChannel : NotificationChannel {
    void Fields(auto& field) {
        field("id", id);
        field("name", name);
        field("description", description);
        field("importance", importance);
        field("canBypassDoNotDisturb", canBypassDoNotDisturb);
        field("showsBadge", showsBadge);
        field("lights", lights);
        field("vibration", vibration);
        field("lockScreenVisibility", lockScreenVisibility);
    }
};

struct StoredNotification : Notification {
    void Fields(auto& field) {
        field("channel", channel);
        field("fireTime", fireTime);
        field("title", title);
        field("text", text);
        field("smallIcon", smallIcon);
        field("largeIcon", largeIcon);
    }

    std::string channel;
};

}  // namespace

struct LocalNotifications::State {
    void Fields(auto& field) {
        field("channels", channels);
        field("scheduled", scheduled);
    }

    std::vector<StoredChannel> channels;
    std::vector<StoredNotification> scheduled;
};

LocalNotifications::LocalNotifications(Responder& responder, const std::string& folder)
    : StandIn(responder), file(folder, "notifications.json") {}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The edit runs after this call has returned, so it holds its own copy of the channel.
    Change([channel](State& state) {
        // An id is kept once: registering "a" again when "a" and "b" are stored leaves "b", then
        // the new "a".
        std::erase_if(state.channels, [&](const StoredChannel& stored) { return stored.id == channel.id; });
        state.channels.push_back({channel});
    });
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelID) {
    Change([notification, channelID](State& state) { state.scheduled.push_back({notification, channelID}); });
}

void LocalNotifications::CancelAllScheduled() {
    Change([](State& state) { state.scheduled.clear(); });
}

void LocalNotifications::Change(std::function<void(State&)> change) {
    // A queue that already holds something has its ApplyChanges on the way, so asking again would
    // only write the file twice.
    if (changes.empty()) Later([this] { ApplyChanges(); });
    changes.push_back(std::move(change));
}

void LocalNotifications::ApplyChanges() {
    // Emptying the queue first lets the next change ask for a new run, even if this one stops
    // early.
    const auto batch = std::exchange(changes, {});
    auto state = failing ? std::nullopt : file.ReadAs<State>();
    // The batch is dropped here, not kept for another try, and the file stays as it was.
    if (!state) return;
    for (const auto& change : batch) change(*state);
    file.WriteAs(*state);
}

}  // namespace velliora::platform
