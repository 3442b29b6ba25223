/*
 * Turns the rows of a quest file into a QuestData, replacing the list it held. The priority comes
 * from a row's position, and the room and description text from its type, so reordering QuestType
 * would change which texts the quests show.
 */
#include "progression/quests/QuestData.h"

#include <string_view>

namespace velliora {

namespace {

constexpr int kRowLength = 5;
constexpr int kFirstDescriptionText = 2700;  ///< One for each QuestType, in its order.

/// A type leads to the room of the first of these words that its name holds.
constexpr std::pair<std::string_view, const char*> kRoomTargets[] = {
    {"Conveyor", "Conveyor"}, {"Parking", "Parking"}, {"Lobby", "Lobby"},       {"Kitchen", "Kitchen"},
    {"Power", "Power"},       {"Clean", "Clean"},     {"Restroom", "Restroom"}, {"Coffee", "CoffeeRoom"},
    {"Bar", "Bar"},           {"Manager", "Manager"}, {"VIP", "VIPRoom"},       {"BigTable", "BigTable"},
    {"Table", "Table"},
};

// Table order decides between overlapping words: Upgrade_BigTable_Table must meet "BigTable"
// before "Table", and Upgrade_Coffee_Table must meet "Coffee" before "Table".
std::string RoomTargetOf(QuestType type) {
    for (const auto& [word, roomTarget] : kRoomTargets) {
        if (EnumName(type).find(word) != std::string::npos) return roomTarget;
    }
    return {};
}

}  // namespace

void Codec<QuestData>::Read(const Data& data, QuestData& quests, Reading) {
    quests.questList.clear();
    for (const Data& row : data.Items()) {
        if (row.Size() != kRowLength) row.Fail("a quest is [id, type, level, reward type, amount]");
        Quest& quest = quests.questList.emplace_back();
        // Counted after the row is added, so the first quest gets 1.
        quest.priority = static_cast<int>(quests.questList.size());
        quest.questID = row[0].AsInt();
        quest.type = row[1].As<QuestType>();
        quest.level = row[2].AsInt();
        quest.reward.type = row[3].As<ItemType>();
        quest.reward.amount = ReadWithin<int>(row[4], kAuthoredAmount<int>);
        quest.roomTarget = RoomTargetOf(quest.type);
        quest.DesLocalizeID = kFirstDescriptionText + static_cast<int>(quest.type);
    }
}

}  // namespace velliora
