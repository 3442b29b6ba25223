#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "services/ads/WatchVideoRewardType.h"

namespace velliora {

/// What a rewarded ad or an ad ticket buys. An ad can outlive the scene that asked for it, so `grant` must not
/// touch the panel; `show` follows it, and only if `screen` is still there.
///
///     AdPayment::ByAd(placement, {[cash] { ProfileManager::PlayerData().AddCash(cash); }, this, [this] { OnClose();
///     }});
struct AdReward {
    std::function<void()> grant;
    Ref<const Object> screen = nullptr;
    std::function<void()> show = nullptr;

    void Deliver() const {
        if (grant) grant();
        if (show && screen) show();
    }
};

/// The one way in which panels take payment in ads.
namespace AdPayment {

enum class Means { RemoveAds, Ticket, Ad };

bool AreAdsRemoved();
bool HasTicket();
bool IsAdLoaded();

/// Grants at once to a player who removed ads. Otherwise asks for an ad and grants if it is watched to its end.
Means ByAd(WatchVideoRewardType placement, AdReward reward);
/// Spends a ticket and grants. Without a ticket it does nothing and returns false.
bool ByTicket(const AdReward& reward);
/// For a single button that takes the first of: ads removed, a ticket, an ad.
Means ByTicketOrAd(WatchVideoRewardType placement, AdReward reward);

/// Asks for an interstitial, within its cap, unless ads were removed.
void ShowInterstitial();

}  // namespace AdPayment

}  // namespace velliora
