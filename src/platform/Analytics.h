#pragma once

#include <string>
#include <variant>
#include <vector>

namespace velliora::platform {

struct Parameter {
    std::string name;
    std::variant<std::string, double, int> value;
};

/// The event analytics service. Both calls may throw a std::exception.
class Analytics {
public:
    /// The service's own names for a purchase event and its parameters.
    static constexpr const char* kEventPurchase = "purchase";
    static constexpr const char* kParameterCurrency = "currency";
    static constexpr const char* kParameterValue = "value";

    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace velliora::platform
