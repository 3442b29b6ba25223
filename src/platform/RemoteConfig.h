#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/time/DateTime.h"

namespace velliora::platform {

NAMED_ENUM(DependencyStatus, Available, Unavailable);
NAMED_ENUM(FetchStatus, Pending, Success, Failure);

/// The game's registration with the cloud services.
struct CloudApp {
    std::string name;
};

/// Values that can be tuned without a new release. Every callback comes on a later frame, on the main thread.
class RemoteConfig {
public:
    using Default = std::pair<std::string, std::variant<bool, int, std::string>>;
    using Done = std::function<void()>;

    virtual ~RemoteConfig() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual CloudApp DefaultApp() const = 0;

    virtual void SetDefaults(std::vector<Default> defaults, Done done) = 0;
    /// Asks the server, unless the last answer is younger than `cacheAge`. The values wait for Activate.
    virtual void Fetch(TimeSpan cacheAge, Done done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual DateTime LastFetchTime() const = 0;
    virtual void Activate(Done done) = 0;

    /// The activated value, else the default, else empty.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual std::string GetDefault(const std::string& key) const = 0;
};

}  // namespace velliora::platform
