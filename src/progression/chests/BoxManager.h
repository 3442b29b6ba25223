#pragma once

#include <vector>

#include "foundation/profile/Ranges.h"
#include "progression/chests/BoxDataConfig.h"

namespace velliora {

struct CardInfo;

/// One distinct card of an opened chest, and how many copies of it were won.
struct CardAmount {
    const CardInfo* card = nullptr;
    int amount = 0;
};

/// Opens chests, and keeps the day's allowance of free ones and the wait between two of them.
class BoxManager {
public:
    static constexpr int kFreeChestsPerDay = 10;
    static constexpr float kFreeChestLockSeconds = 7200;

    float timeBlockFreeChest = 0;  ///< Seconds until the next free chest; 0 or less when it is ready.
    int freeChestAvaible = kFreeChestsPerDay;
    int dayReal = 0;  ///< The day on which the allowance was last refilled, as `ReadDay` reads it.

    void LoadData();
    /// The lock of the free chest runs while the game is closed or in the background.
    void CountTimeAway();
    void SaveData();
    void Update();
    /// A damaged record reads as today's free chests all taken.
    void TakeLeast();

    bool IsHasFreeChest() const { return freeChestAvaible > 0 && timeBlockFreeChest <= 0; }
    void ClaimFreeChest();
    void ForceSkipBlockTimeFreeChest();

    const BoxInfo* GetBoxInfo(ItemType boxType) const;
    /// Draws a chest's cards, adds them to the collection and plays the reveal. Paying is the caller's business.
    void OpenBox(ItemType boxOpenType);
    void AddToCardManager();
    /// The cards of the last opening, commonest first.
    std::vector<CardAmount>& GetEarnedCardList() { return amountOfEachCard; }

    void Fields(auto& field) {
        field("timeBlockFreeChest", timeBlockFreeChest, SecondsUpTo(kFreeChestLockSeconds));
        field("freeChestAvaible", freeChestAvaible, Range<int>{0, kFreeChestsPerDay});
        field("dayReal", dayReal, kCounts);
    }

private:
    void RandomCard(const BoxInfo& boxToOpen);
    void DrawFrom(const std::vector<const CardInfo*>& pool, int count);
    void AddToCountList(const CardInfo& card);

    std::vector<CardAmount> amountOfEachCard;
    bool IsChangeData = false;
};

}  // namespace velliora
