#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "progression/quests/Quest.h"

namespace velliora {

/// The quests of one world.
struct QuestData {
    std::vector<Quest> questList;
};

/// A file of quests is a list of rows, `[id, type, level, reward type, amount]`, in the order in which they come up.
/// The room and the description follow from the type.
template <>
struct Codec<QuestData> {
    static void Read(const Data& data, QuestData& quests, Reading reading);
};

}  // namespace velliora
