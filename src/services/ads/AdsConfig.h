#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "services/ads/AdsType.h"

namespace velliora {

class AdsMediationController;
struct ImpressionData;

/// The back ends that can serve one kind of ad, and which of them has its turn.
struct AdsConfig {
    /// Adds `controller` to the candidates. Without one the kind is inactive.
    void Init(AdsMediationController* controller, std::function<void(const ImpressionData&)> onRevenuePaid);
    void RefreshLoadAds() { adsReloadTime = 0; }
    /// Counts a failure; enough of them pass the turn to the next back end.
    void MarkReloadFail();
    bool IsGoodToChangeAds() const { return adsReloadTime >= maxReloadTime; }
    /// Null when there is no candidate.
    AdsMediationController* GetAdsMediation() const;
    /// The candidate of that type, else the first.
    AdsMediationController* GetAdsMediation(AdsMediationType type) const;

    AdsType adsType = AdsType::BANNER;
    AdsMediationType adsMediationType = AdsMediationType::MAX;
    bool isActive = true;
    int adsReloadTime = 0;
    int maxReloadTime = 3;
    int currentAdsID = 0;
    std::vector<Ref<AdsMediationController>> adsMediations = {};
};

}  // namespace velliora
