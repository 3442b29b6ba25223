/*
 * Turns analytics and attribution calls into lines of JSON in two event logs. BeginLine opens a
 * line's object, the methods here add fields to it, and Append closes it. The two services differ
 * in failure: analytics throws to its caller, while attribution drops the event.
 */
#include "platform/local/LocalReporting.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace velliora::platform {
namespace {

JsonWriter BeginEvent(const std::string& name) {
    JsonWriter line = EventLog::BeginLine();
    line.Key("event");
    line.String(name);
    return line;
}

}  // namespace

LocalAnalytics::LocalAnalytics(Responder& responder, const std::string& folder)
    : StandIn(responder), log(folder, "analytics.jsonl") {}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    JsonWriter line = BeginEvent(name);
    // It writes into the same line, so it must not be used once the line has been moved away.
    FieldWriter field(line);
    line.Key("parameters");
    line.Open('{');
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { field(parameter.name, value); }, parameter.value);
    }
    // Closes the parameters only. The outer object stays open for Append.
    line.Close('}');
    Send(std::move(line));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    JsonWriter line = EventLog::BeginLine();
    FieldWriter field(line);
    field("userProperty", name);
    field("value", value);
    Send(std::move(line));
}

void LocalAnalytics::Send(JsonWriter line) const {
    // When failing is set, the log is not touched at all. A log without a folder accepts
    // everything, so that case does not throw.
    if (failing || !log.Append(std::move(line))) throw std::runtime_error("The analytics service is unavailable");
}

LocalAttribution::LocalAttribution(Responder& responder, const std::string& folder)
    : StandIn(responder), log(folder, "attribution.jsonl") {
    // Emitted later because nobody can have connected to the signals of an object still being
    // built. The value of failing counts at that later moment.
    Later([this] {
        failing ? conversionDataFailed.Emit("The attribution service is unavailable")
                : conversionDataReceived.Emit(R"({"status":"Organic"})");
    });
}

void LocalAttribution::SendEvent(const std::string& name, const EventValues& values) {
    Send(BeginEvent(name), values);
}

void LocalAttribution::LogAdRevenue(const AdRevenueReport& report) {
    JsonWriter line = BeginEvent("ad_revenue");
    FieldWriter field(line);
    field("network", report.network);
    field("mediation", EnumName(report.mediation));
    field("revenue", report.revenue);
    field("currency", report.currency);
    // These fields come before the call because Send starts the nested parameters object, where
    // the report's own values go.
    Send(std::move(line), report.values);
}

void LocalAttribution::LogCallback(const std::string& callback, const std::string& text) {
    Log::Info("Attribution {}: {}", callback, text);
}

void LocalAttribution::Send(JsonWriter line, const EventValues& values) const {
    // The caller learns nothing of a dropped event. A failed append below shows only as a warning
    // in the log.
    if (failing) return;
    FieldWriter field(line);
    line.Key("parameters");
    line.Open('{');
    for (const auto& [name, value] : values) field(name, value);
    line.Close('}');
    log.Append(std::move(line));
}

}  // namespace velliora::platform
