#pragma once

#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace velliora {

/// Logs to the analytics service, and keeps its errors from the game.
class FirebaseAnalyticsManager {
public:
    void LogEvent(const std::string& eventName, const std::vector<platform::Parameter>& parameters = {});
    void LogEvent(const std::string& eventName, const std::string& parameterName, double value);
    void LogEvent(const std::string& eventName, const std::string& parameterName, int value);
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogPurchase(double amount, const std::string& currencyCode);
};

}  // namespace velliora
