/*
 * Keeps the collected flag of the login days in memory and in the settings together. Load must run
 * before the flags are asked for, since they are not among the fields of the reward table.
 */
#include "progression/rewards/DailyRewardsData.h"

#include <string>

#include "engine/storage/Settings.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/rewards/DailyRewardsManager.h"

namespace velliora {
namespace {

constexpr int kCollected = 1;

// Day 3 gives "DailyGift_Collected_Day_3"; changing the form would orphan stored flags.
std::string KeyOf(int day) {
    return DailyRewardsManager::strCollectedDay + std::to_string(day);
}

}  // namespace

void DailyRewards::Load() {
    // A flag that cannot be read is taken as collected: damage never pays a day twice.
    collected = LoadSetting(KeyOf(day), 0, {0, kCollected}, kCollected) == kCollected;
}

void DailyRewards::Reset() {
    collected = false;
    Settings::SetInt(KeyOf(day), 0);
}

void DailyRewards::OnCollect() {
    collected = true;
    Settings::SetInt(KeyOf(day), kCollected);
}

void DailyRewardsData::Load() {
    for (DailyRewards& day : rewards) day.Load();
}

void DailyRewardsData::Reset() {
    for (DailyRewards& day : rewards) day.Reset();
}

void DailyRewardsData::CollectDay(int day) {
    // Only marks the day; paying is the caller's part. Day 1 is index 0, and a day outside the
    // list makes at() throw.
    rewards.at(day - 1).OnCollect();
}

bool DailyRewardsData::IsCollectedDay(int day) const {
    return GetDailyReward(day).collected;
}

const DailyRewards& DailyRewardsData::GetDailyReward(int day) const {
    return rewards.at(day - 1);
}

}  // namespace velliora
