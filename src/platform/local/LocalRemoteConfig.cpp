/*
 * Serves settings as text from three sets of values. Fetch copies the server file into the fetched
 * set, Activate makes that set the active one, and GetValue looks there first and then in the
 * defaults. Fetched values therefore stay unseen until Activate has run.
 */
#include "platform/local/LocalRemoteConfig.h"

namespace velliora::platform {
namespace {

std::string AsText(const std::string& text) {
    return text;
}

// Plain strings take the overload above, so they get no JSON quotes.
std::string AsText(const auto& value) {
    return ToJson(value);
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Responder& responder, const std::string& folder)
    : StandIn(responder), server(folder, "remote_config.json") {}

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Later([this, done] { done(dependencies); });
}

void LocalRemoteConfig::SetDefaults(std::vector<Default> newDefaults, Done done) {
    defaults.clear();
    for (const auto& [key, value] : newDefaults) {
        defaults[key] = std::visit([](const auto& held) { return AsText(held); }, value);
    }
    Later(std::move(done));
}

void LocalRemoteConfig::Fetch(TimeSpan cacheAge, Done done) {
    Later([this, cacheAge, done] {
        const TimeSpan age = DateTime::Now() - fetchTime;
        // With a cache age of an hour, a fetch ten minutes after the last good one reads nothing.
        // A negative age means the clock was set back, so the file is read again.
        if (age < TimeSpan{} || age >= cacheAge) ReadServer();
        done();
    });
}

void LocalRemoteConfig::ReadServer() {
    const auto values = failing ? std::nullopt : server.Read();
    fetchStatus = values ? FetchStatus::Success : FetchStatus::Failure;
    // After a failure the earlier values and their time remain, so the failed try does not count
    // as a fresh fetch.
    if (!values) return;
    fetchTime = DateTime::Now();
    fetched.clear();
    for (const auto& [key, value] : values->Members()) {
        // A null counts as absent, which lets the default show through.
        if (!value.IsNull()) fetched[key] = value.IsString() ? value.AsString() : value.ToJson();
    }
}

void LocalRemoteConfig::Activate(Done done) {
    Later([this, done] {
        active = fetched;
        done();
    });
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    return active.contains(key) ? active.at(key) : GetDefault(key);
}

std::string LocalRemoteConfig::GetDefault(const std::string& key) const {
    return defaults.contains(key) ? defaults.at(key) : "";
}

}  // namespace velliora::platform
