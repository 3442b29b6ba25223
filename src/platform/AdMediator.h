#pragma once

#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "platform/AdTypes.h"

namespace velliora::platform {

struct AdInfo {
    std::string adUnitIdentifier;
    /// "REWARDED", "INTER", "BANNER", "MREC" or "APPOPEN".
    std::string adFormat;
    std::string networkName;
    /// In US dollars.
    double revenue = 0;
};

/// What can happen to the ads of one format.
struct AdEvents {
    Signal<> loaded;
    Signal<const AdError&> loadFailed;
    Signal<> clicked;
    Signal<const AdInfo&> revenuePaid;

    // Full-screen ads
    Signal<> displayed;
    Signal<const AdError&> displayFailed;
    Signal<> receivedReward;
    Signal<> hidden;

    // Banners and rectangles
    Signal<> expanded;
    Signal<> collapsed;
};

/// An ad SDK that holds the ads itself and is asked by unit id. Every event comes on a later frame, on the main thread.
class AdMediator {
public:
    virtual ~AdMediator() = default;

    virtual void SetSdkKey(std::string key) = 0;
    virtual void Initialize() = 0;

    virtual void LoadAd(AdFormat format, const std::string& unitID) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& unitID) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& unitID) = 0;

    /// Makes a hidden banner or rectangle and loads it.
    virtual void CreateView(AdFormat format, const std::string& unitID, AdPosition position) = 0;
    virtual void SetViewBackground(AdFormat format, const std::string& unitID, Color color) = 0;
    virtual void ShowView(AdFormat format, const std::string& unitID) = 0;
    virtual void HideView(AdFormat format, const std::string& unitID) = 0;

    AdEvents& Events(AdFormat format) { return events[format]; }

    Signal<> initialized;

private:
    std::map<AdFormat, AdEvents> events;
};

}  // namespace velliora::platform
