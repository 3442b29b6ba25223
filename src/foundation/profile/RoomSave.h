#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/data/Fields.h"
#include "world/rooms/BaseRoom.h"
#include "world/rooms/ModelTypes.h"

namespace velliora {

/// An entry that the record shares with the scene is stored as the entry itself.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Data& data, std::shared_ptr<T>& entry, Reading reading) {
        entry = std::make_shared<T>();
        Codec<T>::Read(data, *entry, reading);
    }
    static void Write(JsonWriter& out, const std::shared_ptr<T>& entry) { Codec<T>::Write(out, *entry); }
};

struct StaffConfig;

/// A world's upgrade progress: an item slot brings 1 + 2 + ... up to its level, and no world has a thousand slots.
inline constexpr int kMostUpgradePoints = 1000 * (kTopItemLevel * (kTopItemLevel + 1) / 2);
inline constexpr Range<int> kUpgradePoints{0, kMostUpgradePoints};

/// One world's built rooms, hired staff and upgrade progress. It shares the entries with the scene that handed them
/// in, so their later changes reach the record, and they outlive the scene.
struct RoomSaveData {
    template <class T>
    using Rooms = std::vector<std::shared_ptr<BaseRoom<T>>>;

    /// Null when the room is not built, or is not one of `T`'s. Parking is never stored.
    template <class T>
    std::shared_ptr<BaseRoom<T>> GetRoomData(RoomID roomID, int GroupID) {
        const Rooms<T>* rooms = ListOf<T>();
        if (!rooms || rooms != ListFor(roomID)) return nullptr;
        for (const auto& entry : *rooms) {
            if (entry->roomID == roomID && entry->GroupID == GroupID) return entry;
        }
        return nullptr;
    }

    /// Adds the room, or with `isOverideData` replaces its entry.
    template <class T>
    void SaveRoomData(const std::shared_ptr<BaseRoom<T>>& room, bool isOverideData) {
        Rooms<T>* rooms = ListOf<T>();
        if (!rooms) return;
        bool found = false;
        for (auto& entry : *rooms) {
            if (entry->roomID != room->roomID || entry->GroupID != room->GroupID) continue;
            if (isOverideData) entry = room;
            found = true;
        }
        if (!found) rooms->push_back(room);
    }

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
        field("processUpgrade", processUpgrade, kUpgradePoints);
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

private:
    /// The list for rooms of that item type; null for parking.
    template <class T>
    Rooms<T>* ListOf() {
        if constexpr (std::is_same_v<T, ParkingModelType>) {
            return nullptr;
        } else {
            return &std::get<Rooms<T>&>(std::tie(smallTableRoomDatas, bigTableRoomDatas, kitchenRoomDatas, kolRoomDatas,
                                                 lobbyRoomDatas, managerRoomDatas, cleanRoomDatas, powerRoomDatas,
                                                 restroomDatas, barRoomDatas, coffeeRoomDatas, conveyorRoomDatas));
        }
    }
    /// Which list a room of that id belongs in, if any.
    const void* ListFor(RoomID roomID) const;
};

/// The stored record of one world's restaurant.
class RoomSave {
public:
    /// Whether that world's restaurant has been stored, as it is once the player has played there.
    static bool IsStored(int world);
    /// Whether that world's record was found damaged, and its restaurant started afresh.
    static bool WasDamaged(int world);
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
