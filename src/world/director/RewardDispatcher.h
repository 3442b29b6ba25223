#pragma once

namespace velliora {

struct CardRates;
struct ItemReward;
struct OfferData;

/// Turns a reward into its effect on the player's profile.
class RewardDispatcher {
public:
    explicit RewardDispatcher(CardRates& rates) : rates(rates) {}

    /// Free chests, cards, cash, research value, researchers and the reputation bonus are left to their own callers.
    void OnCollectReward(const ItemReward& reward, bool isFromIAP);
    /// Grants a bought offer and saves the profile.
    void OnCollectRewardIAPPackage(const OfferData& currentIAPPackage);
    void UpdateFinanceRate();

private:
    CardRates& rates;
};

}  // namespace velliora
