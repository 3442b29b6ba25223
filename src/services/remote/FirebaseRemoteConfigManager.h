#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace velliora {

/// A remote value, as it stood when it was looked up. A bool or number that makes no sense reads as the key's default.
class ConfigValue {
public:
    ConfigValue(std::string text, std::string defaultText)
        : text(std::move(text)), defaultText(std::move(defaultText)) {}

    /// Empty for a key without a value.
    std::string StringValue() const { return text; }
    bool BooleanValue() const;
    /// Every remote number is a count or a number of seconds: from 0 to the largest int.
    double DoubleValue() const;

private:
    std::string text;
    std::string defaultText;
};

/// Installs the defaults of the remote values, then fetches and activates the server's.
class FirebaseRemoteConfigManager : public Object {
public:
    /// `onSuccess` is not called when the fetch fails.
    void InitRemoteConfig(std::function<void()> onSuccess);
    void FetchRemoteConfig(std::function<void()> onSuccess);
    ConfigValue GetValues(const std::string& key) const;

private:
    void ActivateFetched(const std::function<void()>& onSuccess);
};

}  // namespace velliora
