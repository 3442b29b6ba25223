/*
 * Shows the login cycle as a row of day tabs and collects the reward of the current day. InitUI
 * copies the configured rewards into the tabs, while the collect button and the "today" marks ask
 * the player's reward manager at each step. Those two therefore follow the cycle unaided, but the
 * check marks change only when InitUI runs again.
 */
#include "progression_ui/daily/PanelDailyReward.h"

#include "progression/rewards/DailyRewardsData.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

DailyRewardsManager& Cycle() {
    return *ProfileManager::PlayerData().dailyRewardManager;
}

std::string Label(const ItemReward& reward) {
    // Only gems print their amount, so 50 gems read "+50 Gems". A type not listed here leaves the
    // label blank.
    switch (reward.type) {
        case ItemType::Gem: return FormatText("+{0} Gems", reward.amount);
        case ItemType::NormalChest: return "+1 Normal Chest";
        case ItemType::AdvancedChest: return "Advanced Chest!";
        case ItemType::TimeSkip_1H: return "1H Profit";
        default: return "";
    }
}

}  // namespace

REGISTER_BEHAVIOUR(UIDailyRewardTab);
REGISTER_BEHAVIOUR(PanelDailyReward);

void UIDailyRewardTab::Bind(FieldReader& field) {
    field("txtDay", txtDay);
    field("txtAmount", txtAmount);
    field("checker", checker);
    field("todayMark", todayMark);
    field("imgIcon", imgIcon);
}

void UIDailyRewardTab::Setup(const DailyRewards& dailyReward) {
    day = dailyReward.day;
    // Padded to two digits: day 3 reads "DAY 03".
    txtDay->SetText("DAY " + FormatPadded(day, 2));
    imgIcon->SetSprite(dailyReward.reward.spr);
    txtAmount->SetText(Label(dailyReward.reward));
    checker->SetActive(dailyReward.collected);
    UIManager::instance->effectTweener.ShakeObj(node);
}

void UIDailyRewardTab::Step() {
    // The mark sits on the current day and goes out once that day is collected.
    todayMark->SetActive(day == Cycle().GetDayPrefs() && !Cycle().IsCollectedDay());
}

void PanelDailyReward::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("buttonCollectReward", buttonCollectReward);
    field("closeButton", closeButton);
    field("uiDailyRewardList", uiDailyRewardList);
}

void PanelDailyReward::OnCreate() {
    UIPanel::OnCreate();
    buttonCollectReward->clicked.Connect(this, &PanelDailyReward::OnCollectReward);
    closeButton->clicked.Connect(this, &PanelDailyReward::OnClose);
}

void PanelDailyReward::InitUI() {
    const std::vector<DailyRewards>& dailyRewards = ProfileManager::Config().dailyRewardConfig->rewards;
    // Stops at the shorter of the two lists, so neither surplus tabs nor surplus rewards are read
    // past the end.
    for (std::size_t i = 0; i < uiDailyRewardList.size() && i < dailyRewards.size(); ++i) {
        uiDailyRewardList[i]->Setup(dailyRewards[i]);
    }
}

void PanelDailyReward::Step() {
    buttonCollectReward->SetInteractable(!Cycle().IsCollectedDay());
}

void PanelDailyReward::OnCollectReward() {
    Cycle().CollectNow();
    // Filled again after collecting, since the check marks are set only in Setup.
    InitUI();
}

void PanelDailyReward::OnClose() {
    UIManager::instance->ClosePanelDailyReward();
}

}  // namespace velliora
