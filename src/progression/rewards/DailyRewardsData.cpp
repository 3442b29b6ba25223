#include "progression/rewards/DailyRewardsData.h"

#include <string>

#include "engine/storage/Settings.h"
#include "progression/rewards/DailyRewardsManager.h"

namespace velliora {
namespace {

std::string KeyOf(int day) {
    return DailyRewardsManager::strCollectedDay + std::to_string(day);
}

}  // namespace

void DailyRewards::Load() {
    collected = Settings::GetInt(KeyOf(day)) == 1;
}

void DailyRewards::Reset() {
    collected = false;
    Settings::SetInt(KeyOf(day), 0);
}

void DailyRewards::OnCollect() {
    collected = true;
    Settings::SetInt(KeyOf(day), 1);
}

void DailyRewardsData::Load() {
    for (DailyRewards& day : rewards) day.Load();
}

void DailyRewardsData::Reset() {
    for (DailyRewards& day : rewards) day.Reset();
}

void DailyRewardsData::CollectDay(int day) {
    rewards.at(day - 1).OnCollect();
}

bool DailyRewardsData::IsCollectedDay(int day) const {
    return GetDailyReward(day).collected;
}

const DailyRewards& DailyRewardsData::GetDailyReward(int day) const {
    return rewards.at(day - 1);
}

}  // namespace velliora
