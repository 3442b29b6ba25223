/*
 * Keeps the list of back ends for one kind of ad and moves the turn round it as failures are
 * counted.
 */
#include "services/ads/AdsConfig.h"

#include "services/ads/AdsMediationController.h"

namespace velliora {

void AdsConfig::Init(AdsMediationController* controller, std::function<void(const ImpressionData&)> onRevenuePaid) {
    if (controller) {
        adsMediations.emplace_back(controller);
        adsMediationType = controller->GetAdsMediationType();
        controller->m_IsActive = isActive;
        controller->m_AdRevenuePaidCallback = std::move(onRevenuePaid);
    }
    isActive = controller != nullptr;
}

// With maxReloadTime 3 and two candidates, the third failure resets the count and moves
// currentAdsID from 0 to 1; three more take it to 2, which wraps to 0. A lone candidate keeps its
// turn.
void AdsConfig::MarkReloadFail() {
    ++adsReloadTime;
    if (!IsGoodToChangeAds()) return;
    adsReloadTime = 0;
    if (++currentAdsID >= std::ssize(adsMediations)) currentAdsID = 0;
}

AdsMediationController* AdsConfig::GetAdsMediation() const {
    return currentAdsID < std::ssize(adsMediations) ? adsMediations[currentAdsID].Get() : nullptr;
}

AdsMediationController* AdsConfig::GetAdsMediation(AdsMediationType type) const {
    for (const auto& controller : adsMediations) {
        if (controller->GetAdsMediationType() == type) return controller;
    }
    return adsMediations.empty() ? nullptr : adsMediations.front().Get();
}

}  // namespace velliora
