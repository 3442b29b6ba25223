#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "platform/AdTypes.h"

namespace velliora::platform {

NAMED_ENUM(AppState, Background, Foreground);

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

struct AdValue {
    std::string currencyCode;
    std::int64_t micros = 0;
};

struct AdapterStatus {
    std::string name;
    bool isReady = false;
};

/// A loaded interstitial, rewarded or app-open ad, good for one showing.
/// It stays alive while it raises an event, so a listener may drop it.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShowAd() const = 0;
    /// `onReward` runs before `closed`, for a rewarded ad that was watched to its end.
    virtual void Show(std::function<void()> onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    Signal<> opened;
    Signal<> closed;
    Signal<const AdError&> failedToPresent;
    Signal<> impressionRecorded;
    Signal<const AdValue&> paid;
};

/// A banner or a rectangle. Loading never shows it.
class AdView {
public:
    virtual ~AdView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    Signal<> loaded;
    Signal<const AdError&> loadFailed;
    Signal<> opened;
    Signal<> closed;
    Signal<const AdValue&> paid;
};

struct ConsentRequest {
    /// Makes the test devices look as if they were in the European Economic Area.
    bool debugGeographyEEA = false;
    std::vector<std::string> testDeviceIDs;
};

/// An ad SDK that hands out ad objects. Every callback comes on a later frame, on the main thread.
class AdNetwork {
public:
    /// Exactly one of the two is set.
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error)>;
    using ConsentDone = std::function<void(const std::optional<std::string>& error)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    virtual void SetTestDevices(std::vector<std::string> deviceIDs) = 0;

    virtual void LoadAd(AdFormat format, const std::string& unitID, const AdRequest& request, Loaded done) = 0;
    virtual std::shared_ptr<AdView> CreateView(AdFormat format, const std::string& unitID, AdPosition position) = 0;

    virtual void UpdateConsentInformation(const ConsentRequest& request, ConsentDone done) = 0;
    virtual void ShowConsentFormIfRequired(ConsentDone done) = 0;
    virtual bool CanRequestAds() const = 0;

    Signal<AppState> appStateChanged;
};

}  // namespace velliora::platform
