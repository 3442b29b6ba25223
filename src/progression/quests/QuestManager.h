#pragma once

#include <cstddef>
#include <vector>

#include "progression/quests/Quest.h"

namespace velliora {

/// The player's progress through one world's quests.
class QuestManager {
public:
    static constexpr int kQuestsInView = 3;

    std::vector<int> claimedID;
    std::vector<int> claimableID;
    bool hasQuestClaimable = false;  ///< One of the quests in view can be claimed.

    void InitQuest(const std::vector<Quest>& questsAvaiable);
    /// -1 when `quest1` comes first, else 1.
    static int SortQuestComparer(const Quest& quest1, const Quest& quest2);

    /// A new quest panel calls this first, to be handed the quests that an earlier panel left unclaimed.
    void RewindQuests() { IndexQuest = 0; }
    /// Hands out the next unclaimed quest; null when there are no more.
    const Quest* GetNextQuests();

    /// Reports a reached goal, which marks one matching quest at most.
    void TriggerQuest(QuestType type, int level);
    void CheckAnyQuestClaimable();
    /// Pays the reward. The caller has checked that the quest is claimable.
    void ClaimQuest(const Quest& quest);
    bool IsQuestClaimed(const Quest& quest) const;
    bool IsQuestClaimable(const Quest& quest) const;

    void Fields(auto& field) {
        field("claimedID", claimedID);
        field("claimableID", claimableID);
        field("hasQuestClaimable", hasQuestClaimable);
    }

private:
    std::vector<Quest> listQuestsAvaiable;
    std::size_t IndexQuest = 0;
};

}  // namespace velliora
