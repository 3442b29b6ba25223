#pragma once

#include <string>

#include "foundation/rewards/ItemReward.h"
#include "progression/quests/QuestType.h"

namespace velliora {

/// One goal of a world, and the gems or cash that reaching it pays.
struct Quest {
    int questID = 0;
    QuestType type = QuestType::Build_Table;
    std::string roomTarget;  ///< Where the guide leads: see QuestHelperUI.
    int priority = 0;        ///< Lower comes first; ties go by id.
    int level = 0;           ///< The exact level or count to reach; 0 for a build.
    ItemReward reward;
    std::string des;
    int DesLocalizeID = 0;

    /// The description, with the level in place of "{0}".
    std::string GetDes() const;
    void GoToHelperUI() const;
};

}  // namespace velliora
