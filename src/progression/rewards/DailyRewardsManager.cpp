#include "progression/rewards/DailyRewardsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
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
    // Stored as read, so that a day past today waits for tomorrow only.
    dayBegan = GetDayBeganPrefs();
    Settings::SetInt(keyDayOfYear, dayBegan);
}

int DailyRewardsManager::GetDayPrefs() const {
    return std::clamp(Settings::GetInt(keyDay, 1), 1, kDaysInCycle);
}

int DailyRewardsManager::GetDayBeganPrefs() const {
    // A day that cannot be read is today's: damage brings no new day.
    return ReadDay(Settings::GetInt(keyDayOfYear, Today())).value_or(Today());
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
