/*
 * Reads the stored quest claims, then hands each world's manager its quest list, and writes the
 * record back only when it is marked. If the text is damaged, `LoadRecord` calls `TakeLeast`,
 * which lists the worlds as having lost their claims; `SettleLostClaims` later strikes them off
 * one at a time.
 */
#include "foundation/profile/QuestSave.h"

#include <iterator>
#include <utility>

#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/quests/QuestData.h"

namespace velliora {
namespace {

constexpr const char* kKey = "QuestSave";
constexpr int kWorldsWithQuests[] = {1, 2, 3, kChristmasWorld};

}  // namespace

void QuestSave::LoadData() {
    LoadRecord(kKey, *this);
    const DataConfig& config = ProfileManager::Config();
    questManager_a.InitQuest(config.QuestDataConfig_W1->questList);
    questManager_2.InitQuest(config.QuestDataConfig_W2->questList);
    questManager_3.InitQuest(config.QuestDataConfig_W3->questList);
    if (config.QuestDataConfig_NE) questManager_Christmas.InitQuest(config.QuestDataConfig_NE->questList);
}

void QuestSave::SaveData() {
    if (std::exchange(IsChangeData, false)) SaveRecord(kKey, *this);
}

void QuestSave::TakeLeast() {
    *this = {};
    claimsLostIn.assign(std::begin(kWorldsWithQuests), std::end(kWorldsWithQuests));
    // Has to follow the reset above, which clears the mark as well.
    IsChangeData = true;
}

void QuestSave::SettleLostClaims(int world) {
    // A world is settled once, as a second call finds nothing to erase. With `claimableID` {4, 7}
    // and `claimedID` empty, the first call leaves `claimableID` empty and `claimedID` {4, 7}.
    if (std::erase(claimsLostIn, world) == 0) return;
    QuestManager& quests = GetQuestManager(world);
    const std::vector<int> reached = std::exchange(quests.claimableID, {});
    quests.claimedID.insert(quests.claimedID.end(), reached.begin(), reached.end());
    quests.CheckAnyQuestClaimable();
    IsChangeData = true;
}

QuestManager& QuestSave::GetQuestManager(int world) {
    return ByWorld(world, questManager_a, questManager_2, questManager_3, questManager_Christmas);
}

}  // namespace velliora
