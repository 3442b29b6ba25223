/*
 * Declares a remote configuration that keeps its defaults, its last fetch and its active values
 * apart, so that a fetch alone changes nothing the game reads.
 */
#pragma once

#include <map>

#include "platform/RemoteConfig.h"
#include "platform/local/LocalFiles.h"
#include "platform/local/Responder.h"

namespace velliora::platform {

/// Its server is remote_config.json: one object of keys and values. `failing` fails the fetch.
class LocalRemoteConfig : public RemoteConfig, public StandIn {
public:
    LocalRemoteConfig(Responder& responder, const std::string& folder);

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    CloudApp DefaultApp() const override { return {"local"}; }
    void SetDefaults(std::vector<Default> newDefaults, Done done) override;
    void Fetch(TimeSpan cacheAge, Done done) override;
    FetchStatus LastFetchStatus() const override { return fetchStatus; }
    DateTime LastFetchTime() const override { return fetchTime; }
    void Activate(Done done) override;
    std::string GetValue(const std::string& key) const override;
    std::string GetDefault(const std::string& key) const override;

    /// What the dependency check answers.
    DependencyStatus dependencies = DependencyStatus::Available;

private:
    using Values = std::map<std::string, std::string>;

    // Runs inside Fetch's delayed answer and sets the status either way.
    void ReadServer();

    StateFile server;
    Values defaults;
    // The last good read, waiting for Activate.
    Values fetched;
    // A copy, so later fetches leave it alone.
    Values active;
    // Stays as it was when a fetch is answered from the cache.
    FetchStatus fetchStatus = FetchStatus::Pending;
    // Time of the last successful read only. The minimum makes the first fetch look long overdue.
    DateTime fetchTime = DateTime::Min();
};

}  // namespace velliora::platform
