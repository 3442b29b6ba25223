#include "progression/rewards/DailyRewardsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/rewards/DailyRewardsData.h"
#include "ui/UIManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {
namespace {

DailyRewardsData& Days() {
    return *ProfileManager::Config().dailyRewardConfig;
}

int Today() {
    return ProfileManager::PlayerData().timeManager->Now().DayOfYear();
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
    dayOfYearPrefs = GetDayOfYearPrefs();
}

int DailyRewardsManager::GetDayPrefs() const {
    return std::clamp(Settings::GetInt(keyDay, 1), 1, kDaysInCycle);
}

int DailyRewardsManager::GetDayOfYearPrefs() const {
    return Settings::GetInt(keyDayOfYear, Today());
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
    if (Today() != dayOfYearPrefs && IsCollectedDay()) IncreaseDayPrefs();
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
    dayOfYearPrefs = Today();
    Settings::SetInt(keyDay, dayPrefs);
    Settings::SetInt(keyDayOfYear, dayOfYearPrefs);
}

}  // namespace velliora
