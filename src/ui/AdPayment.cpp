/*
 * Decides how a player pays for an ad reward and delivers it: at once if ads were removed or a
 * ticket is spent, otherwise from the ad's callback.
 */
#include "ui/AdPayment.h"

#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "services/ads/AdsManager.h"

namespace velliora::AdPayment {

bool AreAdsRemoved() {
    return ProfileManager::PlayerData().ResourceSave.activeRemoveAds;
}

bool HasTicket() {
    return ProfileManager::PlayerData().ResourceSave.adTicket > 0;
}

bool IsAdLoaded() {
    return AdsManager::Instance && AdsManager::Instance->IsRewardVideoLoaded();
}

Means ByAd(WatchVideoRewardType placement, AdReward reward) {
    if (AreAdsRemoved()) {
        reward.Deliver();
        return Means::RemoveAds;
    }
    if (AdsManager::Instance) {
        // The reward moves into the callback, because the ad can end long after this call has
        // returned.
        AdsManager::Instance->ShowRewardVideo(placement, [reward = std::move(reward)] { reward.Deliver(); });
    }
    // Tells which way was taken, not that the reward has been delivered.
    return Means::Ad;
}

bool ByTicket(const AdReward& reward) {
    if (!HasTicket()) return false;
    ProfileManager::PlayerData().ResourceSave.ConsumeADTicket(1);
    reward.Deliver();
    return true;
}

Means ByTicketOrAd(WatchVideoRewardType placement, AdReward reward) {
    // Removed ads are checked first, so such a player keeps the tickets. ByTicket only borrows the
    // reward, which is still whole for ByAd.
    if (!AreAdsRemoved() && ByTicket(reward)) return Means::Ticket;
    return ByAd(placement, std::move(reward));
}

void ShowInterstitial() {
    if (!AreAdsRemoved() && AdsManager::Instance) AdsManager::Instance->ShowInterstitial();
}

}  // namespace velliora::AdPayment
