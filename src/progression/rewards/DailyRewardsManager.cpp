#include "progression/rewards/DailyRewardsManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"
#include "progression/chests/BoxManager.h"
#include "progression/rewards/DailyRewardsData.h"
#include "ui/UIManager.h"

namespace velliora {
namespace {

DailyRewardsData& Days() {
    return *ProfileManager::Config().dailyRewardConfig;
}

void Pay(const ItemReward& reward) {
    PlayerData& player = ProfileManager::PlayerData();
    switch (reward.type) {
        case ItemType::Gem: return player.AddGem(reward.amount);
        case ItemType::Cash: return player.AddCash(static_cast<float>(reward.amount));
        case ItemType::TimeSkip_1H: return player.ResourceSave.AddTimeSkipTicket_1H(reward.amount);
        case ItemType::FreeChest:
        case ItemType::NormalChest:
        case ItemType::AdvancedChest: return player.boxManager->OpenBox(reward.type);
        default: return;
    }
}

}  // namespace

void DailyRewardsManager::LoadData() {
    Log::Info("DailyRewardsManager  InitData");
    if (!Settings::HasKey(keyDay)) return StartCycle();
    Days().Load();
    dayPrefs = GetDayPrefs();
    // Stored as read: a day past today waits for tomorrow only, and a damaged day is not a first run next time.
    dayBegan = GetDayBeganPrefs();
    Settings::SetInt(keyDay, dayPrefs);
    Settings::SetInt(keyDayOfYear, dayBegan);
}

int DailyRewardsManager::GetDayPrefs() const {
    return LoadSetting(keyDay, 1, {1, kDaysInCycle}, 1);
}

int DailyRewardsManager::GetDayBeganPrefs() const {
    // A day that cannot be read is today's: damage brings no new day.
    return ReadDay(LoadSetting(keyDayOfYear, Today(), {INT_MIN, INT_MAX}, Today())).value_or(Today());
}

bool DailyRewardsManager::IsCollectedDay() const {
    return Days().IsCollectedDay(dayPrefs);
}

void DailyRewardsManager::CollectNow() {
    if (IsCollectedDay()) return;
    Days().CollectDay(dayPrefs);
    ClaimReward(dayPrefs);
    // The day's flag is stored at once, so its reward must not wait for the next save.
    ProfileManager::PlayerData().SaveData();
}

void DailyRewardsManager::ClaimReward(int index) {
    const ItemReward& reward = Days().GetDailyReward(index).reward;
    Pay(reward);
    if (UIManager::instance) UIManager::instance->ShowUIPanelReward({reward}, false);
}

void DailyRewardsManager::CompareTime() {
    if (Today() > dayBegan && IsCollectedDay()) IncreaseDayPrefs();
}

void DailyRewardsManager::IncreaseDayPrefs() {
    if (dayPrefs >= kDaysInCycle) return StartCycle();
    SaveDay(dayPrefs + 1);
}

void DailyRewardsManager::StartCycle() {
    Days().Reset();
    SaveDay(1);
}

void DailyRewardsManager::SaveDay(int day) {
    dayPrefs = day;
    dayBegan = Today();
    Settings::SetInt(keyDay, dayPrefs);
    Settings::SetInt(keyDayOfYear, dayBegan);
}

}  // namespace velliora
