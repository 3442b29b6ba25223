#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Range.h"
#include "foundation/profile/Ranges.h"
#include "world/rooms/RoomID.h"

namespace velliora {

class Node;

/// Every item's table has five levels; a room holds its own items to the levels that its table has.
inline constexpr int kTopItemLevel = 5;
inline constexpr Range<int> kItemLevels{0, kTopItemLevel};

/// One item slot of a room.
template <class T>
struct ModelPosition {
    T type{};
    int level = 0;  ///< 0 is not bought.
    Ref<Node> RootObject;
    Ref<Node> currentModel;   ///< The model of its level, or the preview of an item not yet bought.
    bool IsInitItem = false;  ///< Owned from the start; its first level uses no energy.
    float PowerRate = 1;      ///< Factor on its prices.

    void Fields(auto& field) {
        // Scene objects mean nothing in a save: their keys are kept, with 0 in them.
        int sceneObject = 0;
        field("type", type);
        field("level", level, kItemLevels);
        field("RootObject", sceneObject);
        field("currentModel", sceneObject);
        field("IsInitItem", IsInitItem);
        field("PowerRate", PowerRate);
    }
};

/// A room's identity and item slots, in the scene and in the save alike. An item is known everywhere by its index.
template <class T>
struct BaseRoom {
    RoomID roomID = RoomID::Lobby;
    int GroupID = 0;
    std::vector<ModelPosition<T>> modelPositions;

    void Fields(auto& field) {
        field("roomID", roomID);
        field("GroupID", GroupID, kRoomGroups);
        field("modelPositions", modelPositions);
    }
};

}  // namespace velliora
