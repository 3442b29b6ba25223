#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

struct ImpressionData;

/// Sends events to the install-attribution service, and hears its conversion callbacks.
class TovelAppsflyerManager : public Behaviour {
public:
    static inline Ref<TovelAppsflyerManager> instance;

    void OnCreate() override;

    static void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values = {});
    static void TrackInterstitial_ClickShowButton();
    static void TrackInterstitial_LoadedSuccess();
    static void TrackInterstitial_Displayed();
    static void TrackRewarded_ClickShowButton();
    static void TrackRewarded_LoadedSuccess();
    static void TrackRewarded_Displayed();
    static void TrackAppsflyerAdRevenue(const ImpressionData& impression);

    /// Both report only every fifth.
    void TrackRewarded_ShowCount(int total);
    void TrackInterstitial_ShowCount(int total, float revenue);
    /// Reports what is left of the price after the store's share and taxes.
    void TrackAppflyerPurchase(const std::string& purchaseID, double cost, const std::string& currency);

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace velliora
