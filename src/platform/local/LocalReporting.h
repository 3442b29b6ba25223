/*
 * Declares two event reporters that share the same log format but keep separate files, so that one
 * being full or unwritable does not affect the other.
 */
#pragma once

#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/local/LocalFiles.h"
#include "platform/local/Responder.h"

namespace velliora::platform {

/// Appends each event to analytics.jsonl.
class LocalAnalytics : public Analytics, public StandIn {
public:
    LocalAnalytics(Responder& responder, const std::string& folder);

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    // Takes the line with its outer object still open. Throws when the event could not be kept.
    void Send(JsonWriter line) const;

    EventLog log;
};

/// Appends each event to attribution.jsonl. Every install counts as organic.
class LocalAttribution : public Attribution, public StandIn {
public:
    LocalAttribution(Responder& responder, const std::string& folder);

    void SendEvent(const std::string& name, const EventValues& values) override;
    void LogAdRevenue(const AdRevenueReport& report) override;
    void LogCallback(const std::string& callback, const std::string& text) override;

private:
    // Adds the values as a nested object to a line whose own fields are already written, and does
    // not report failure.
    void Send(JsonWriter line, const EventValues& values) const;

    EventLog log;
};

}  // namespace velliora::platform
