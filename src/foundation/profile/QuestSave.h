#pragma once

#include <vector>

#include "foundation/profile/Ranges.h"
#include "progression/quests/QuestManager.h"

namespace velliora {

/// The stored record of the four worlds' quests.
class QuestSave {
public:
    void LoadData();
    /// Writes the record if it is marked.
    void SaveData();
    void IsMarkChangeData() { IsChangeData = true; }
    QuestManager& GetQuestManager(int world);
    /// A damaged record reads as no quest claimed, and each world's claims as lost until it is next played.
    void TakeLeast();
    /// Once a world's rooms have reported the goals that they have reached: if that world's claims were lost, each of
    /// those goals counts as claimed, so that a reward lost with the record is never paid twice.
    void SettleLostClaims(int world);

    void Fields(auto& field) {
        field("questManager_a", questManager_a);
        field("questManager_2", questManager_2);
        field("questManager_3", questManager_3);
        field("questManager_Christmas", questManager_Christmas);
        field("claimsLostIn", claimsLostIn, kWorldIDs);
    }

    QuestManager questManager_a;
    QuestManager questManager_2;
    QuestManager questManager_3;
    QuestManager questManager_Christmas;
    std::vector<int> claimsLostIn;  ///< The worlds not played since their claims were lost.

private:
    bool IsChangeData = false;
};

}  // namespace velliora
