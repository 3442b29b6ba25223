/*
 * Turns chests into rewards: it checks the count, deducts the chests, then pays out each draw at
 * once and adds it to a total for its type. The returned list is a summary of what has been
 * granted already, so granting it again would pay twice.
 */
#include "warehouse/WareHouseChests.h"

#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/research/ResearchManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "warehouse/WareHouseManager.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr int kDrawsPerChest = 2;

void Grant(const ItemReward& reward) {
    PlayerData& player = ProfileManager::PlayerData();
    switch (reward.type) {
        case ItemType::Gem:
            player.AddGem(reward.amount);
            return TovelAnalyticsManager::instance->TrackEventGem(GemAction::Earn_WareHouse_Box, reward.amount);
        case ItemType::Cash: return GameManager::instance->AddCash(static_cast<float>(reward.amount));
        case ItemType::Reputation: return player.researchManager->AddResearchValue(reward.amount);
        default: return;
    }
}

// The reward is a copy because its amount is overwritten here; the config's own row stays as it
// was.
void Win(ItemReward reward, std::vector<ItemReward>& sums) {
    reward.amount = GameManager::instance->GetRewardValueForWareHouse(reward.type);
    Grant(reward);
    // Gem draws of 3 and 5 leave one entry of 8, with the first draw's sprite.
    if (ItemReward* sum = FindBy(sums, &ItemReward::type, reward.type)) {
        sum->amount = SaturatingAdd(sum->amount, reward.amount);
    } else {
        sums.push_back(std::move(reward));
    }
}

}  // namespace

std::vector<ItemReward> OpenWareHouseChests(int count) {
    PlayerData& player = ProfileManager::PlayerData();
    if (!player.wareHouseManager->IsHaveEnoughChest(count)) return {};
    player.wareHouseManager->ChangeWareHouseChest(-count);

    const WareHouseDataConfig& config = *ProfileManager::Config().wareHouseDataConfig;
    std::vector<ItemReward> sums;
    // Three chests make 3 reputation rewards and 3 * 2 = 6 weighted draws. This loop runs first to
    // put reputation at the head of the sums.
    for (int i = 0; i < count; ++i) Win({.type = ItemType::Reputation, .spr = "Reputation_Icon"}, sums);
    for (int i = 0; i < count * kDrawsPerChest; ++i) Win(config.GetWareHouseReward(), sums);
    // The spent chests are stored already, so their rewards must not wait for the next save.
    player.SaveData();
    return sums;
}

}  // namespace velliora
