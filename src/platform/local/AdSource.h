#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "platform/AdTypes.h"
#include "platform/local/Responder.h"

namespace velliora::platform {

/// What the two stand-in ad SDKs share: the rule for what loads, and the one ad screen. `failing` fails loads.
class AdSource : public StandIn {
public:
    /// What is made of one impression, in US dollars.
    static double RevenueOf(AdFormat format);
    static float SecondsOf(AdFormat format);

    std::optional<AdError> TryLoad(const std::string& unitID) const;
    /// Puts the ad screen up, unless an ad is on it already. `onClosed` hears whether a reward was earned.
    std::optional<AdError> TryPresent(AdFormat format, std::function<void(bool rewarded)> onClosed);
    Node* BuildView(AdFormat format, AdPosition position);

    /// Loaded ads fail to appear while this is set, and stay loaded.
    bool failingToShow = false;

protected:
    using StandIn::StandIn;
};

/// A banner or a rectangle. It is on screen while it is both loaded and wanted.
class AdSlot : public Object {
public:
    AdSlot(AdSource& source, AdFormat format, std::string unitID, AdPosition position);
    ~AdSlot() override;

    void Load();
    void SetWanted(bool isWanted);
    void SetBackground(Color color) { background = color; }

    Signal<> loaded;
    Signal<const AdError&> loadFailed;
    Signal<> appeared;
    Signal<> disappeared;

private:
    void Refresh();

    AdSource& source;
    AdFormat format;
    std::string unitID;
    AdPosition position;
    std::optional<Color> background;
    bool isLoaded = false;
    bool wanted = false;
    Ref<Node> view;
};

}  // namespace velliora::platform
