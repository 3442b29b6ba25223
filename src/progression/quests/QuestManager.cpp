/*
 * Keeps one world's quests in order, hands them out one by one and records which are reached and
 * which are claimed. InitQuest fills the list and must come first; a panel then draws from
 * GetNextQuests, TriggerQuest makes quests claimable, and ClaimQuest pays. Progress is held as
 * lists of ids, and hasQuestClaimable follows from them and from how far IndexQuest has advanced.
 */
#include "progression/quests/QuestManager.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Find.h"
#include "foundation/profile/ProfileManager.h"
#include "services/analytics/TovelAnalyticsManager.h"

namespace velliora {
namespace {

void Pay(const ItemReward& reward) {
    PlayerData& player = ProfileManager::PlayerData();
    if (reward.type == ItemType::Gem) {
        player.AddGem(reward.amount);
        player.AddEventGemEarned(reward.amount);
        if (TovelAnalyticsManager::instance)
            TovelAnalyticsManager::instance->TrackEventGem(GemAction::Earn_Quest, reward.amount);
    } else if (reward.type == ItemType::Cash) {
        player.AddCash(static_cast<float>(reward.amount));
        player.AddEventCashEarned(static_cast<float>(reward.amount));
    }
}

}  // namespace

void QuestManager::InitQuest(const std::vector<Quest>& questsAvaiable) {
    IndexQuest = 0;
    listQuestsAvaiable = questsAvaiable;
    // Reads claimedID, so saved progress has to be in place before this call.
    std::erase_if(listQuestsAvaiable, [this](const Quest& quest) { return IsQuestClaimed(quest); });
    std::ranges::sort(listQuestsAvaiable, [](const Quest& a, const Quest& b) { return SortQuestComparer(a, b) < 0; });
}

// Equal keys give 1 both ways round, which the sort accepts because it tests only for a negative
// result.
int QuestManager::SortQuestComparer(const Quest& quest1, const Quest& quest2) {
    return std::tie(quest1.priority, quest1.questID) < std::tie(quest2.priority, quest2.questID) ? -1 : 1;
}

const Quest* QuestManager::GetNextQuests() {
    while (IndexQuest < listQuestsAvaiable.size()) {
        const Quest& quest = listQuestsAvaiable[IndexQuest++];
        // A quest claimed since InitQuest is still in the list, so it has to be skipped here.
        if (IsQuestClaimed(quest)) continue;
        hasQuestClaimable = hasQuestClaimable || IsQuestClaimable(quest);
        return &quest;
    }
    return nullptr;
}

void QuestManager::TriggerQuest(QuestType type, int level) {
    // The level must match exactly: a report of 4 does not reach a quest that asks for 3.
    const auto reached = std::ranges::find_if(listQuestsAvaiable, [&](const Quest& quest) {
        return quest.type == type && quest.level == level && !IsQuestClaimable(quest);
    });
    if (reached != listQuestsAvaiable.end()) {
        claimableID.push_back(reached->questID);
        ProfileManager::PlayerData().IsMarkChangeQuest();
    }
    if (!hasQuestClaimable) CheckAnyQuestClaimable();
}

void QuestManager::CheckAnyQuestClaimable() {
    hasQuestClaimable = false;
    // In view are the quests handed to the panel or, while there is no panel, those that it would be handed first.
    int seen = 0;
    for (std::size_t i = 0; i < listQuestsAvaiable.size() && !hasQuestClaimable; ++i) {
        // With five entries handed out, indexes 0 to 4 are examined; with none, the scan ends
        // after three unclaimed quests.
        if (IndexQuest > 0 ? i >= IndexQuest : seen >= kQuestsInView) return;
        if (IsQuestClaimed(listQuestsAvaiable[i])) continue;
        ++seen;
        hasQuestClaimable = IsQuestClaimable(listQuestsAvaiable[i]);
    }
}

void QuestManager::ClaimQuest(const Quest& quest) {
    Pay(quest.reward);
    if (!IsQuestClaimed(quest)) claimedID.push_back(quest.questID);
    std::erase(claimableID, quest.questID);
    // Runs after the ids have moved, or the quest just claimed would still count as claimable.
    CheckAnyQuestClaimable();
    ProfileManager::PlayerData().IsMarkChangeQuest();
}

bool QuestManager::IsQuestClaimed(const Quest& quest) const {
    return Contains(claimedID, quest.questID);
}

bool QuestManager::IsQuestClaimable(const Quest& quest) const {
    return Contains(claimableID, quest.questID);
}

}  // namespace velliora
