#pragma once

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

    void Fields(auto& field) {
        field("questManager_a", questManager_a);
        field("questManager_2", questManager_2);
        field("questManager_3", questManager_3);
        field("questManager_Christmas", questManager_Christmas);
    }

    QuestManager questManager_a;
    QuestManager questManager_2;
    QuestManager questManager_3;
    QuestManager questManager_Christmas;

private:
    bool IsChangeData = false;
};

}  // namespace velliora
