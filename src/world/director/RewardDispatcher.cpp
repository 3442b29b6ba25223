/*
 * Applies rewards to the player's profile, one at a time or as a bought offer, and can give back
 * lasting ones that the records have lost. A reward's type chooses the branch, and the amount,
 * skin or staff id in it feeds the manager or resource record concerned. Rewards that stand for
 * shop cards pass through GrantCard, which both collecting and restoring use. In GameManager the
 * CardRates held here is the same object that the profit estimates read, so a new profit card
 * counts there once financeRate is refreshed.
 */
#include "world/director/RewardDispatcher.h"

#include <utility>

#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/rewards/ItemReward.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/cards/CardManager.h"
#include "progression/outfits/SkinManager.h"
#include "progression/research/ResearchManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "shop/OfferData.h"
#include "shop/ShopData.h"
#include "warehouse/WareHouseManager.h"
#include "world/director/CardRates.h"

namespace velliora {

namespace {

/// A reward that stands for one of the shop's cards.
struct CardReward {
    ItemType type;
    int amount;
    CardIapProductType card;
};

// No two rows share both type and amount, so a reward matches one card at most.
constexpr CardReward kCardRewards[] = {
    {ItemType::OfflineTime, 1, CardIapProductType::OFFLINE_TIME_1},
    {ItemType::OfflineTime, 3, CardIapProductType::OFFLINE_TIME_2},
    {ItemType::OfflineTime, 7, CardIapProductType::OFFLINE_TIME_3},
    {ItemType::OfflineTime, 12, CardIapProductType::OFFLINE_TIME_4},
    {ItemType::IncreaseProfit, 50, CardIapProductType::FINANCIAL_MANAGER_50},
    {ItemType::IncreaseProfit, 100, CardIapProductType::FINANCIAL_MANAGER_100},
};

constexpr int kMaterialLevel = 5;

/// True if it gave a card that was not owned.
bool GrantCard(const ItemReward& reward) {
    CardManager& cards = *ProfileManager::PlayerData().cardManager;
    bool isGiven = false;
    for (const CardReward& row : kCardRewards) {
        // The amount has to match exactly, as it picks the card and is not a quantity: OfflineTime
        // 7 gives OFFLINE_TIME_3, while OfflineTime 5 matches no row and gives nothing.
        if (row.type != reward.type || row.amount != reward.amount) continue;
        const CardIAP* card = ProfileManager::Config().shopConfig->GetCardByOfferID(row.card);
        // A card that the shop's config lacks or that is owned already is passed over, and the
        // result stays false.
        if (!card || cards.IsOwnedCardIAP(card->id)) continue;
        cards.AddCardIAPOneTime(card->id);
        isGiven = true;
    }
    return isGiven;
}

bool RestoreSuits(SkinType type, bool& isBought) {
    // isBought refers to the flag in the saved record, so the exchange sets it and keeps the old
    // value. The suits are restored even if it was set; only the return value differs: a flag that
    // was false yields true.
    const bool wasBought = std::exchange(isBought, true);
    ProfileManager::PlayerData().skinManager->RestoreSuits(type);
    ProfileManager::PlayerData().ResourceSave.IsMarkChangeData();
    return !wasBought;
}

void GrantMaterials(WareHouseMaterialType type, int count) {
    WareHouseManager& warehouse = *ProfileManager::PlayerData().wareHouseManager;
    // The warehouse takes one material per call; a count of zero or less adds none.
    for (int i = 0; i < count; ++i) warehouse.AddWareHouseMaterialSaves(type, kMaterialLevel);
}

}  // namespace

void RewardDispatcher::OnCollectReward(const ItemReward& reward, bool isFromIAP) {
    PlayerData& player = ProfileManager::PlayerData();
    ResourceSave& resources = player.ResourceSave;
    const int amount = reward.amount;

    using enum ItemType;
    switch (reward.type) {
        case Gem:
            player.AddGem(amount);
            // Gems are added whatever their source, but are reported only when bought.
            if (isFromIAP && TovelAnalyticsManager::instance) {
                TovelAnalyticsManager::instance->TrackEventGem(GemAction::Earn_IAP, amount);
            }
            return;
        case PremiumSuit:
            player.skinManager->OnPremiumSuitPurchased();
            resources.activePremiumSuit = true;
            return resources.IsMarkChangeData();
        case GodenSuit:
            player.skinManager->OnGoldenSuitPurchased();
            resources.activeGoldenSuit = true;
            return resources.IsMarkChangeData();
        case OfflineTime: GrantCard(reward); return;
        // The grant comes first because the finance rate is read from the card manager that has
        // just received the card.
        case IncreaseProfit: GrantCard(reward); return UpdateFinanceRate();
        case RemoveAds: return resources.SetRemoveAds(true);
        case NormalChest: return resources.AddNormalChest(amount);
        case AdvancedChest: return resources.AddAdvancedChest(amount);
        case TimeSkip_1H: return resources.AddTimeSkipTicket_1H(amount);
        case TimeSkip_4H: return resources.AddTimeSkipTicket_4H(amount);
        case TimeSkip_24H: return resources.AddTimeSkipTicket_24H(amount);
        case ADTicket: return resources.AddADTicket(amount);
        case NormalSkinBox: return resources.AddNormalSkinBox(amount);
        case AdvancedSkinBox: return resources.AddAdvanceSkinBox(amount);
        case ExpertSkinBox: return resources.AddExpertSkinBox(amount);
        case VIPMarketing: return player.marketingManager->ActivateVIP();
        // Adds one character whatever the amount says.
        case SpecialCharactor: return player.cardManager->AddCharacter(reward.eventStaffID, 1);
        case Uniform: return player.skinManager->AddSkin(reward.skinID);
        case Reputation: return player.researchManager->AddResearchValue(amount);
        case Biscuit5: return GrantMaterials(WareHouseMaterialType::Biscuit, amount);
        case Candy5: return GrantMaterials(WareHouseMaterialType::Candy, amount);
        case Melon5: return GrantMaterials(WareHouseMaterialType::Melon, amount);
        case Potato5: return GrantMaterials(WareHouseMaterialType::Potato, amount);
        case Sushi5: return GrantMaterials(WareHouseMaterialType::Sushi, amount);
        // Types not listed above change nothing here and raise no error.
        default: return;
    }
}

void RewardDispatcher::OnCollectRewardIAPPackage(const OfferData& currentIAPPackage) {
    PlayerData& player = ProfileManager::PlayerData();
    // Only the offers that can be bought once have a flag for this to set.
    player.OnSaveBoughtIAPPackage(currentIAPPackage.offerID);
    for (const ItemReward& reward : currentIAPPackage.itemRewards) OnCollectReward(reward, true);
    // One save at the end covers the bought mark and all the rewards.
    player.SaveData();
}

bool RewardDispatcher::RestoreKept(const ItemReward& reward) {
    PlayerData& player = ProfileManager::PlayerData();
    ResourceSave& resources = player.ResourceSave;
    using enum ItemType;
    switch (reward.type) {
        case PremiumSuit: return RestoreSuits(SkinType::PremiumSuit, resources.activePremiumSuit);
        case GodenSuit: return RestoreSuits(SkinType::GoldenSuit, resources.activeGoldenSuit);
        case OfflineTime:
        // Being static, this method has no rates to refresh: a restored profit card counts in
        // financeRate once UpdateFinanceRate has run.
        case IncreaseProfit: return GrantCard(reward);
        case RemoveAds:
            if (resources.activeRemoveAds) return false;
            resources.SetRemoveAds(true);
            return true;
        case VIPMarketing:
            // Tested first, so VIP marketing that is still active is not activated again.
            if (player.marketingManager->IsVIPActive) return false;
            player.marketingManager->ActivateVIP();
            return true;
        default: return false;
    }
}

void RewardDispatcher::UpdateFinanceRate() {
    rates.financeRate = ProfileManager::PlayerData().cardManager->GetFinanceRate();
}

}  // namespace velliora
