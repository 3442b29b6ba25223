#pragma once

#include <memory>
#include <vector>

#include "world/rooms/BaseRoom.h"
#include "world/rooms/ModelTypes.h"

namespace velliora {

struct StaffConfig;

/// One world's built rooms, hired staff and upgrade progress. It shares the entries with the scene that handed them
/// in, so their later changes reach the record, and they outlive the scene.
struct RoomSaveData {
    template <class T>
    using Rooms = std::vector<std::shared_ptr<BaseRoom<T>>>;

    /// Null when the room is not built. Parking is never stored.
    template <class T>
    std::shared_ptr<BaseRoom<T>> GetRoomData(RoomID roomID, int GroupID) const;
    /// Adds the room, or with `isOverideData` replaces its entry.
    template <class T>
    void SaveRoomData(const std::shared_ptr<BaseRoom<T>>& room, bool isOverideData);

    /// The entry of the same kind of staff and group, or null.
    std::shared_ptr<StaffConfig> GetStaffConfigData(const StaffConfig& staffConfig) const;
    void SaveStaffData(const std::shared_ptr<StaffConfig>& staffConfig);

    void Fields(auto& field) {
        field("smallTableRoomDatas", smallTableRoomDatas);
        field("bigTableRoomDatas", bigTableRoomDatas);
        field("kitchenRoomDatas", kitchenRoomDatas);
        field("kolRoomDatas", kolRoomDatas);
        field("lobbyRoomDatas", lobbyRoomDatas);
        field("managerRoomDatas", managerRoomDatas);
        field("cleanRoomDatas", cleanRoomDatas);
        field("powerRoomDatas", powerRoomDatas);
        field("restroomDatas", restroomDatas);
        field("barRoomDatas", barRoomDatas);
        field("coffeeRoomDatas", coffeeRoomDatas);
        field("conveyorRoomDatas", conveyorRoomDatas);
        field("staffConfigData", staffConfigData);
        field("processUpgrade", processUpgrade);
    }

    Rooms<SmallTableModelType> smallTableRoomDatas;
    Rooms<BigTableModelType> bigTableRoomDatas;
    Rooms<KitchenModelType> kitchenRoomDatas;
    Rooms<VIPRoomModelType> kolRoomDatas;
    Rooms<LobbyModelType> lobbyRoomDatas;
    Rooms<ManagerModelType> managerRoomDatas;
    Rooms<CleanModelType> cleanRoomDatas;
    Rooms<PowerModelType> powerRoomDatas;
    Rooms<RestroomModelType> restroomDatas;
    Rooms<BarModelType> barRoomDatas;
    Rooms<CoffeeModelType> coffeeRoomDatas;
    Rooms<ConveyorModelType> conveyorRoomDatas;
    std::vector<std::shared_ptr<StaffConfig>> staffConfigData;
    int processUpgrade = 0;
};

/// The stored record of one world's restaurant.
class RoomSave {
public:
    /// Leaves the record as it is when nothing is stored.
    void LoadData(int world);
    /// Writes the record if it is marked.
    void SaveData(int world);
    void IsMarkChangeData() { IsChangeData = true; }

    RoomSaveData& GetRoomSaveData() { return roomManager_a; }
    /// Written with the record's next change.
    void SaveProcessUpgrade(int process) { roomManager_a.processUpgrade = process; }
    int GetProcessUpgrade() const { return roomManager_a.processUpgrade; }

    void Fields(auto& field) { field("roomManager_a", roomManager_a); }

    RoomSaveData roomManager_a;

private:
    bool IsChangeData = false;
};

}  // namespace velliora
