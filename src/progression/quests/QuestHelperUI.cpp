/*
 * Leads the player from a quest to the room it concerns and, in the other direction, tells the
 * QuestManager which goals a newly built room has met. A quest's roomTarget is looked up among the
 * destinations, and the player then gets a build offer or the room's info panel, depending on
 * whether the room is open. Whether a room is open is asked of GameManager each time; no count is
 * kept here.
 */
#include "progression/quests/QuestHelperUI.h"

#include <algorithm>
#include <span>

#include "engine/core/Find.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/quests/QuestManager.h"
#include "ui/UIManager.h"
#include "ui/room/PanelRoomInfo.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(QuestHelperUI);

namespace {

using enum QuestType;

struct Destination {
    std::string_view roomTarget;
    RoomID room;
};

constexpr Destination kDestinations[] = {
    {"Lobby", RoomID::Lobby},           {"Kitchen", RoomID::Kitchen},   {"Manager", RoomID::Manager},
    {"Power", RoomID::Power},           {"Clean", RoomID::Clean},       {"Bar", RoomID::Bar},
    {"CoffeeRoom", RoomID::CoffeeRoom}, {"Restroom", RoomID::Restroom}, {"Table", RoomID::Table1},
    {"BigTable", RoomID::BigTable1},    {"VIPRoom", RoomID::VIPRoom},
};

/// Rooms of a kind, with the goals of building one and of owning a number of them.
struct Series {
    std::span<const RoomID> rooms;
    QuestType build;
    QuestType buy;
};

constexpr Series kSeries[] = {
    {kSmallTableIDs, Build_Table, Buy_SmallTables},
    {kBigTableIDs, Build_BigTable, Buy_BigTables},
    {kVIPRoomIDs, Build_VIPRoom, Buy_VIPRooms},
};

// Building either restroom reports the same goal.
constexpr std::pair<RoomID, QuestType> kBuildGoals[] = {
    {RoomID::Clean, Build_CleanRoom}, {RoomID::Restroom, Build_Restroom}, {RoomID::Restroom2, Build_Restroom},
    {RoomID::Bar, Build_BarRoom},     {RoomID::Power, Build_PowerRoom},   {RoomID::CoffeeRoom, Build_CoffeeRoom},
    {RoomID::Parking, Build_Parking},
};

bool IsOpen(RoomID room) {
    return GameManager::instance->IsOpen(room);
}

int CountOpen(std::span<const RoomID> rooms) {
    return static_cast<int>(std::ranges::count_if(rooms, IsOpen));
}

/// Offers the first of these rooms that the world has and the player has not.
void OfferNextOf(std::span<const RoomID> rooms) {
    // A room without a controller is not part of this world and is passed over. If the rest are
    // all open, nothing is offered.
    const auto next =
        std::ranges::find_if(rooms, [](RoomID room) { return GameManager::instance->GetRoom(room) && !IsOpen(room); });
    if (next != rooms.end()) UIManager::instance->ShowPanelManagerBuild(*next, 0);
}

}  // namespace

void QuestHelperUI::OnCreate() {
    instance = this;
}

void QuestHelperUI::OnGoQuest(const Quest& quest) {
    // Comes before the lookup, so popups close even for a quest whose target is not found.
    UIManager::instance->CloseAllPopup();
    const Destination* destination = FindBy(kDestinations, &Destination::roomTarget, quest.roomTarget);
    IRoomController* room = destination ? GameManager::instance->GetRoom(destination->room) : nullptr;
    if (!room) return;

    const RoomID id = destination->room;
    if (id == RoomID::Table1 && quest.type == Buy_SmallTables)
        return OfferNextOf(std::span(kSmallTableIDs).subspan(1, 1));
    // Tested before IsOpen below: this goal asks for more rooms, so once the first big table is
    // open the player needs the next unopened one, not the info of the first.
    if (id == RoomID::BigTable1 && quest.type == Buy_BigTables) return OfferNextOf(kBigTableIDs);
    if (id == RoomID::VIPRoom && quest.type == Buy_VIPRooms) return OfferNextOf(kVIPRoomIDs);
    if (IsOpen(id)) return ShowPanelRoomInfo(*room, quest);
    UIManager::instance->ShowPanelManagerBuild(id, 0);
}

void QuestHelperUI::ShowPanelRoomInfo(IRoomController& room, const Quest& quest) {
    PanelRoomInfo::FocusRoom(room);
    UIManager::instance->ShowPanelRoomInfo(&room);
    // Asking for the panel does not guarantee that it is showing, so the item is selected only
    // after this check.
    const Ref<PanelRoomInfo> panel = PanelRoomInfo::instance;
    if (panel && panel->IsShown()) panel->OnShowInfoItem(room.GetFirstItemIndexByQuest(quest));
}

// Call this once the new room counts as open, because the Buy_ goals get the current number of
// open rooms: the third big table has to report 3. A room in neither table, such as the kitchen,
// reports nothing.
void QuestHelperUI::TriggerQuestBuildRoom(RoomID buildTarget) {
    QuestManager& quests = ProfileManager::PlayerData().GetQuestManager();
    for (const Series& series : kSeries) {
        if (!Contains(series.rooms, buildTarget)) continue;
        quests.TriggerQuest(series.build, 0);
        quests.TriggerQuest(series.buy, CountOpen(series.rooms));
    }
    for (const auto& [room, goal] : kBuildGoals) {
        if (room == buildTarget) quests.TriggerQuest(goal, 0);
    }
}

int QuestHelperUI::GetTotalTableUnlock() const {
    return CountOpen(kSmallTableIDs);
}

int QuestHelperUI::GetTotalBigTableUnlock() const {
    return CountOpen(kBigTableIDs);
}

int QuestHelperUI::GetTotalVipRoomUnlock() const {
    return CountOpen(kVIPRoomIDs);
}

}  // namespace velliora
