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
    /// Gives back what a bought reward holds for good (outfits, cards, remove-ads, VIP marketing) where the records
    /// have lost it; what is still there, and anything counted, such as gems, is not given again. True if it gave.
    static bool RestoreKept(const ItemReward& reward);

private:
    CardRates& rates;
};

}  // namespace velliora
