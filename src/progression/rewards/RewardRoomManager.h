#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/profile/Ranges.h"
#include "world/rooms/RoomID.h"

namespace velliora {

/// A room's upgrades half done, and all done.
NAMED_ENUM(RewardRoomType, Stage_1, Stage_2);

/// A stage reward that has been paid.
struct RewardRoom {
    RoomID roomID{-1};  ///< No room, until one is read.
    RewardRoomType type = RewardRoomType::Stage_1;
    int world = 1;

    bool operator==(const RewardRoom&) const = default;

    void Fields(auto& field) {
        field("roomID", roomID);
        field("type", type);
        field("world", world, kWorldIDs);
    }
};

/// Remembers which upgrade rewards each room of each world has paid, so that none pays twice.
class RewardRoomManager {
public:
    std::vector<RewardRoom> _RewardRooms;

    void LoadData();
    void SaveData();
    std::string GetJsonData() const;

    // Both are about the selected world.
    bool IsCollectReward(RoomID roomID, RewardRoomType type) const;
    void CollectReward(RoomID roomID, RewardRoomType type);
    /// Whether a stage that a room reached unseen, away from the upgrade tab, is paid when the tab catches up. Not
    /// once the record has been found damaged: it no longer knows what it paid, so such a stage is taken as paid.
    bool IsCatchUpPaid() const;

    void Fields(auto& field) { field("_RewardRooms", _RewardRooms); }

private:
    bool IsContainRewardRoom(RoomID roomID, RewardRoomType type, int world) const;
};

}  // namespace velliora
