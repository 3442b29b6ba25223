#pragma once

#include <vector>

#include "progression/quests/Quest.h"

namespace velliora {

/// The quests of one world.
struct QuestData {
    std::vector<Quest> questList;

    void Fields(auto& field) { field("questList", questList); }
};

}  // namespace velliora
