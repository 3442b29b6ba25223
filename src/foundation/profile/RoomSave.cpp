/*
 * Finds and replaces entries in one world's lists of rooms and staff, and loads and saves each
 * world under its own key. Entries are shared pointers, so `SaveData` writes them as they stand at
 * that moment, but only after `IsMarkChangeData`, since `RoomSaveData` itself marks nothing.
 */
#include "foundation/profile/RoomSave.h"

#include <utility>

#include "agents/staff/StaffConfig.h"
#include "foundation/profile/StoredRecord.h"

namespace velliora {

namespace {

std::string KeyOf(int world) {
    return "RoomSave_" + std::to_string(world);
}

bool IsSameTeam(const StaffConfig& a, const StaffConfig& b) {
    return a.staffID == b.staffID && a.GroupID == b.GroupID;
}

}  // namespace

// `GetRoomData` compares this address with the list for its type, so a mismatch finds nothing:
// `BarModelType` with `RoomID::Kitchen` sets `barRoomDatas` against `kitchenRoomDatas`. Null
// matches no list.
const void* RoomSaveData::ListFor(RoomID roomID) const {
    if (IsSmallTable(roomID)) return &smallTableRoomDatas;
    if (IsBigTable(roomID)) return &bigTableRoomDatas;
    if (IsVIPRoom(roomID)) return &kolRoomDatas;
    if (IsRestroom(roomID)) return &restroomDatas;
    switch (roomID) {
        case RoomID::Lobby: return &lobbyRoomDatas;
        case RoomID::Kitchen: return &kitchenRoomDatas;
        case RoomID::Clean: return &cleanRoomDatas;
        case RoomID::Bar: return &barRoomDatas;
        case RoomID::Power: return &powerRoomDatas;
        case RoomID::Manager: return &managerRoomDatas;
        case RoomID::CoffeeRoom: return &coffeeRoomDatas;
        case RoomID::ConveyorRoom: return &conveyorRoomDatas;
        default: return nullptr;
    }
}

std::shared_ptr<StaffConfig> RoomSaveData::GetStaffConfigData(const StaffConfig& staffConfig) const {
    for (const auto& entry : staffConfigData) {
        if (IsSameTeam(*entry, staffConfig)) return entry;
    }
    return nullptr;
}

void RoomSaveData::SaveStaffData(const std::shared_ptr<StaffConfig>& staffConfig) {
    if (!GetStaffConfigData(*staffConfig)) return staffConfigData.push_back(staffConfig);
    for (auto& entry : staffConfigData) {
        // The record lets go of the replaced object, so later changes to that one are no longer
        // stored.
        if (IsSameTeam(*entry, *staffConfig)) entry = staffConfig;
    }
}

bool RoomSave::IsStored(int world) {
    return Settings::HasKey(KeyOf(world));
}

bool RoomSave::WasDamaged(int world) {
    return HasDamagedCopy(KeyOf(world));
}

void RoomSave::LoadData(int world) {
    RoomSave stored;
    // A failed load may leave `stored` partly filled, so it is dropped and `roomManager_a` stays
    // as it was.
    if (LoadRecord(KeyOf(world), stored)) roomManager_a = std::move(stored.roomManager_a);
}

void RoomSave::SaveData(int world) {
    if (std::exchange(IsChangeData, false)) SaveRecord(KeyOf(world), *this);
}

}  // namespace velliora
