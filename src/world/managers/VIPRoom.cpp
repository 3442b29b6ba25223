/*
 * Brings a private dining room into the restaurant on unlocking: its seats get their ids, then
 * Register waits for VipRoomManager and adds the room and its seats there.
 */
#include "world/managers/VIPRoom.h"

#include "engine/scene/Scripting.h"
#include "world/director/GameManager.h"
#include "world/managers/VipRoomManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(VIPRoom);

void VIPRoom::Bind(FieldReader& field) {
    // The seat list is optional here, so a room without one still loads.
    if (field.Source().Has("positionsSetting")) positionsSetting.Bind(field, "positionsSetting");
}

void VIPRoom::OnUnlockCallback() {
    roomController = node->Get<IRoomController>();
    for (const auto& seat : positionsSetting) seat->Reset(roomController->GetRoomID(), roomController->GetGroupID());
    Start(Register());
}

Routine VIPRoom::Register() {
    co_await Until([] { return VipRoomManager::instance.Get() != nullptr; });
    // The room goes in before its seats, so that a seat taken from the pool can be matched to its
    // room by GetVipRoom.
    VipRoomManager::instance->RegistryVipRoom(*this);
    for (const auto& seat : positionsSetting) VipRoomManager::instance->AddPosition(seat);
    Log::Info("Register VIPRoom _Where_ {}", node->name);
}

float VIPRoom::GetTimeServiceOnTable() const {
    return roomController->GetTimeServiceCurrent() * GameManager::instance->customerEatingTimeRate;
}

}  // namespace velliora
