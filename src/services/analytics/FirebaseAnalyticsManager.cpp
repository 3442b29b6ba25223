/*
 * Forwards events, user properties and purchases to the platform's analytics service, and stops
 * standard exceptions from reaching the caller. The class has no fields, so any instance, even a
 * temporary one, does the same work. The overload that takes a parameter list logs a warning on
 * failure, while the other methods drop the error silently.
 */
#include "services/analytics/FirebaseAnalyticsManager.h"

#include "engine/core/Log.h"
#include "platform/Services.h"

namespace velliora {
namespace {

using platform::Analytics;

Analytics& Service() {
    return platform::Services::Get().GetAnalytics();
}

// Catches only what derives from std::exception; anything else thrown still reaches the caller.
void IgnoringErrors(auto call) {
    try {
        call();
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A lost event has no effect on play.
    }
}

}  // namespace

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName,
                                        const std::vector<platform::Parameter>& parameters) {
    try {
        Service().LogEvent(eventName, parameters);
    } catch (const std::exception& error) {
        Log::Warning("EX {}", error.what());
    }
}

void FirebaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, double value) {
    IgnoringErrors([&] { Service().LogEvent(eventName, {{parameterName, value}}); });
}

// Separate from the double overload so that a whole number reaches the service as an integer.
void FirebaseAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName, int value) {
    IgnoringErrors([&] { Service().LogEvent(eventName, {{parameterName, value}}); });
}

void FirebaseAnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    IgnoringErrors([&] { Service().SetUserProperty(name, value); });
}

// Uses the service's own purchase event and parameter names. The amount is sent as given, with its
// currency beside it.
void FirebaseAnalyticsManager::LogPurchase(double amount, const std::string& currencyCode) {
    IgnoringErrors([&] {
        Service().LogEvent(Analytics::kEventPurchase,
                           {{Analytics::kParameterCurrency, currencyCode}, {Analytics::kParameterValue, amount}});
    });
}

}  // namespace velliora
