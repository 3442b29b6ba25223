#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class IRoomController;
enum class RoomID;
struct Quest;

/// The link between quests and the restaurant: leads the player to a quest's room, and reports builds to the quests.
class QuestHelperUI : public Behaviour {
public:
    static inline Ref<QuestHelperUI> instance;

    /// Opens the quest's room on its item, or the build panel if the room is not there yet. The rooms it knows are
    /// Lobby, Table, BigTable, VIPRoom, Kitchen, Power, Clean, Restroom, Bar, CoffeeRoom and Manager.
    void OnGoQuest(const Quest& quest);
    void TriggerQuestBuildRoom(RoomID buildTarget);

    int GetTotalTableUnlock() const;
    int GetTotalBigTableUnlock() const;
    int GetTotalVipRoomUnlock() const;

    void OnCreate() override;

private:
    void ShowPanelRoomInfo(IRoomController& room, const Quest& quest);
};

}  // namespace velliora
