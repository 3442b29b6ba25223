#pragma once

#include <string>

#include "foundation/profile/Ranges.h"

namespace velliora {

enum class ItemType;
enum class OfferID;

/// One world's cash, and the tips that each kind of staff has collected there.
struct ResourcePerWorld {
    float ch = 0;   ///< Cash.
    float tcf = 0;  ///< Chefs' tips.
    float twr = 0;  ///< Waiters' tips.
    float tcr = 0;  ///< Cleaners' tips.
    float trn = 0;  ///< The reception's tips.
    float tbr = 0;
    float tbrt = 0;

    void Fields(auto& field) {
        field("ch", ch, kStoredAmounts);
        field("tcf", tcf, kStoredAmounts);
        field("twr", twr, kStoredAmounts);
        field("tcr", tcr, kStoredAmounts);
        field("trn", trn, kStoredAmounts);
        field("tbr", tbr, kStoredAmounts);
        field("tbrt", tbrt, kStoredAmounts);
    }
};

/// The stored record of everything countable that the player owns. Spending more than is there leaves 0.
/// Changing cash or gems here tells nobody; `PlayerData` has the forms that refresh the HUD.
class ResourceSave {
public:
    static constexpr float kFirstWorldCash = 1500;
    static constexpr float kLaterWorldCash = 2000;

    void LoadData();
    /// A damaged record reads as nothing owned, in every world: the cash of a world starts at 0, where a world's
    /// first table is seen to. The day's free gems count as taken, and so do the rank rewards of the stars already
    /// earned, once the rooms are loaded (`isRankClaimsLost`). The purchases come back from the store's receipts.
    void TakeLeast();
    /// Writes the record if it has changed.
    void SaveData();

    ResourcePerWorld& GetResourceByWorld(int world);
    const ResourcePerWorld& GetResourceByWorld(int world) const;
    void AddCash(int world, float amount);
    void ConsumeCash(int world, float amount);
    float GetCash(int world) const { return GetResourceByWorld(world).ch; }

    void AddGem(int amount) { Add(gm, amount); }
    void ConsumeGem(int amount) { Consume(gm, amount); }
    int GetGem() const { return gm; }

    void AddTipChef(int world, float value) { Add(GetResourceByWorld(world).tcf, value); }
    void AddTipWaiter(int world, float value) { Add(GetResourceByWorld(world).twr, value); }
    void AddTipCleaner(int world, float value) { Add(GetResourceByWorld(world).tcr, value); }
    void AddTipReception(int world, float value) { Add(GetResourceByWorld(world).trn, value); }
    int GetTipChef(int world) const;
    int GetTipWaiter(int world) const;
    int GetTipCleaner(int world) const;
    int GetTipReception(int world) const;
    /// The sum of the four whole amounts above.
    int GetTotalTipProfit(int world) const;
    void ResetTipProfit(int world);

    int GetADTicket() const { return adTicket; }
    void AddADTicket(int amount) { Add(adTicket, amount); }
    void ConsumeADTicket(int amount) { Consume(adTicket, amount); }

    int GetTimeSkipTicket_1H() const { return timeSkipTicket_1H; }
    int GetTimeSkipTicket_4H() const { return timeSkipTicket_4H; }
    int GetTimeSkipTicket_24H() const { return timeSkipTicket_24H; }
    void AddTimeSkipTicket_1H(int amount) { Add(timeSkipTicket_1H, amount); }
    void AddTimeSkipTicket_4H(int amount) { Add(timeSkipTicket_4H, amount); }
    void AddTimeSkipTicket_24H(int amount) { Add(timeSkipTicket_24H, amount); }
    void ConsumeTimeSkipTicket_1H(int amount) { Consume(timeSkipTicket_1H, amount); }
    void ConsumeTimeSkipTicket_4H(int amount) { Consume(timeSkipTicket_4H, amount); }
    void ConsumeTimeSkipTicket_24H(int amount) { Consume(timeSkipTicket_24H, amount); }

    int GetAdvancedChest() const { return advancedChest; }
    int GetNormalChest() const { return normalChest; }
    void AddAdvancedChest(int amount) { Add(advancedChest, amount); }
    void AddNormalChest(int amount) { Add(normalChest, amount); }
    void ConsumeAdvancedChest(int amount) { Consume(advancedChest, amount); }
    void ConsumeNormalChest(int amount) { Consume(normalChest, amount); }

    void AddNormalSkinBox(int amount) { Add(normalSkinbox, amount); }
    void AddAdvanceSkinBox(int amount) { Add(advancedSkinBox, amount); }
    void AddExpertSkinBox(int amount) { Add(expertSkinBox, amount); }
    /// Takes one box of that kind. The caller has checked that there is one.
    void ConsumeSkinBox(ItemType itemType);

    /// Also tells the interface, and hides the banner.
    void SetRemoveAds(bool isRemoveAds);
    /// Only remove-ads and the VIP packs have a flag; any other offer is ignored, and never counts as bought.
    void SetBought(OfferID offerID);
    bool IsBought(OfferID offerID) const;
    /// For a caller that has set a field itself.
    void IsMarkChangeData() { isChangeResource = true; }

    // Marked like any other change, so that every commit holds the rank claims and the day's free gems as they were
    // in its frame.
    void ClaimRewardRank();
    /// A damaged record has lost which rank rewards were taken: those of the stars earned so far count as taken.
    void TakeRankClaimsOf(int stars);
    void ResetFreeGemAds() { SetFlag(isWatchedFreeGemAds, false); }
    void WatchedFreeGemAds() { SetFlag(isWatchedFreeGemAds, true); }
    bool IsWatchedFreeGemAds() const { return isWatchedFreeGemAds; }

    void Fields(auto& field) {
        field("gm", gm, kCounts);
        field("rpw_a", rpw_a);
        field("rpw_2", rpw_2);
        field("rpw_3", rpw_3);
        field("rpw_Christmas", rpw_Christmas);
        field("adTicket", adTicket, kCounts);
        field("timeSkipTicket_1H", timeSkipTicket_1H, kCounts);
        field("timeSkipTicket_4H", timeSkipTicket_4H, kCounts);
        field("timeSkipTicket_24H", timeSkipTicket_24H, kCounts);
        field("advancedChest", advancedChest, kCounts);
        field("normalChest", normalChest, kCounts);
        field("normalSkinbox", normalSkinbox, kCounts);
        field("advancedSkinBox", advancedSkinBox, kCounts);
        field("expertSkinBox", expertSkinBox, kCounts);
        field("activePremiumSuit", activePremiumSuit);
        field("activeGoldenSuit", activeGoldenSuit);
        field("activeRemoveAds", activeRemoveAds);
        field("isBoughtV1Pack", isBoughtV1Pack);
        field("isBoughtV2Pack", isBoughtV2Pack);
        field("isBoughtV3Pack", isBoughtV3Pack);
        field("countRewardRank", countRewardRank, kCounts);
        field("isWatchedFreeGemAds", isWatchedFreeGemAds);
    }

    int gm = 0;  ///< Gems.
    ResourcePerWorld rpw_a;
    ResourcePerWorld rpw_2;
    ResourcePerWorld rpw_3;
    ResourcePerWorld rpw_Christmas;
    int adTicket = 0;
    int timeSkipTicket_1H = 0;
    int timeSkipTicket_4H = 0;
    int timeSkipTicket_24H = 0;
    int advancedChest = 0;
    int normalChest = 0;
    int normalSkinbox = 0;
    int advancedSkinBox = 0;
    int expertSkinBox = 0;
    bool activePremiumSuit = false;
    bool activeGoldenSuit = false;
    bool activeRemoveAds = false;
    bool isBoughtV1Pack = false;
    bool isBoughtV2Pack = false;
    bool isBoughtV3Pack = false;
    int countRewardRank = 0;
    bool isWatchedFreeGemAds = false;
    /// Not stored: a damaged record has lost the count of rank rewards taken, until a world has told its stars.
    bool isRankClaimsLost = false;

private:
    void Add(int& count, int amount);
    void Add(float& total, float amount);
    void Consume(int& count, int amount);
    void SetFlag(bool& flag, bool value);

    bool isChangeResource = false;
};

}  // namespace velliora
