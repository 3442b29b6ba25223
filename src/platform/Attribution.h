#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"

namespace velliora::platform {

/// Named texts, in the order given.
using EventValues = std::vector<std::pair<std::string, std::string>>;

NAMED_ENUM(MediationKind, MAX, ADMOB, IRONSOURCE);

struct AdRevenueReport {
    std::string network;
    MediationKind mediation = MediationKind::MAX;
    double revenue = 0;
    std::string currency;
    EventValues values;
};

/// The install-attribution service. It never throws.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
    /// Writes the service's own log line for a callback and the text that came with it.
    virtual void LogCallback(const std::string& callback, const std::string& text) = 0;

    Signal<const std::string&> conversionDataReceived;
    Signal<const std::string&> conversionDataFailed;
    Signal<const std::string&> appOpenAttributed;
    Signal<const std::string&> appOpenAttributionFailed;
};

}  // namespace velliora::platform
