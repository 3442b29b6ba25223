/*
 * Records which room stages have paid their reward, keyed by room, stage and world. CollectReward
 * adds an entry and saves at once, and IsCollectReward looks it up for the selected world.
 */
#include "progression/rewards/RewardRoomManager.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"

namespace velliora {
namespace {

constexpr const char* kKey = "RewardRoomManager";

}  // namespace

void RewardRoomManager::LoadData() {
    Log::Info("RewardRoomManager LoadData");
    LoadRecord(kKey, *this);
}

void RewardRoomManager::SaveData() {
    SaveRecord(kKey, *this);
}

std::string RewardRoomManager::GetJsonData() const {
    // Returns the stored text, so changes in memory show up only after SaveData.
    return Settings::GetString(kKey);
}

bool RewardRoomManager::IsCollectReward(RoomID roomID, RewardRoomType type) const {
    return IsContainRewardRoom(roomID, type, ProfileManager::PlayerData().selectedWorld);
}

void RewardRoomManager::CollectReward(RoomID roomID, RewardRoomType type) {
    // Keeps the list free of duplicates. Paying is left to the caller, who must ask
    // IsCollectReward before this call.
    if (IsCollectReward(roomID, type)) return;
    _RewardRooms.push_back({roomID, type, ProfileManager::PlayerData().selectedWorld});
    SaveData();
}

bool RewardRoomManager::IsCatchUpPaid() const {
    return !HasDamagedCopy(kKey);
}

bool RewardRoomManager::IsContainRewardRoom(RoomID roomID, RewardRoomType type, int world) const {
    return Contains(_RewardRooms, RewardRoom{roomID, type, world});
}

}  // namespace velliora
