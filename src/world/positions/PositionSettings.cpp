/*
 * Reads the places of an item model from its data and hands them to the manager that gives them
 * out. OnFirstFrame looks for the room's stamp, and a model without one registers nothing;
 * OnHidden takes the places back in either case. Seats are passed as shared handles, so they can
 * outlive the model that made them.
 */
#include "world/positions/PositionSettings.h"

#include "engine/scene/Scripting.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/BarManager.h"
#include "world/managers/ChefManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/managers/WCManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PositionSetting);
REGISTER_BEHAVIOUR(SinkChefPositionSetting);
REGISTER_BEHAVIOUR(VIPPositionSetting);
REGISTER_BEHAVIOUR(WCPositionSetting);
REGISTER_BEHAVIOUR(ConveyorPositionSetting);

namespace {

void AddAll(const auto& manager, const auto& seats) {
    // Tested here so that callers can pass a manager that is not there, as may happen when a model
    // is hidden late.
    if (!manager) return;
    for (const auto& seat : seats) manager->AddPosition(seat);
}

void RemoveAll(const auto& manager, const auto& seats) {
    if (!manager) return;
    for (const auto& seat : seats) manager->RemovePosition(seat);
}

// Gives null for a room other than these two, and AddAll and RemoveAll then do nothing.
DrinkRoomManager* DrinkRoomOf(RoomID roomID) {
    if (roomID == RoomID::Bar) return BarManager::instance.Get();
    return roomID == RoomID::CoffeeRoom ? CoffeeRoomManager::instance.Get() : nullptr;
}

// Null while there is no AllRoomManager, so a sink can still be hidden after the manager has gone.
ChefManager* Kitchen() {
    return AllRoomManager::instance ? AllRoomManager::instance->_ChefManagers.Get() : nullptr;
}

}  // namespace

void PositionRegistration::OnFirstFrame() {
    // The stamp has to be on the node by now, because Register and Unregister do not look for it
    // themselves.
    stamp = node->Get<IDefineRoomGroupID>();
    if (stamp) Register();
}

void PositionRegistration::OnHidden() {
    Unregister();
}

void PositionSetting::Bind(FieldReader& field) {
    field.Required("roomID", roomID);
    positionsSetting.Bind(field, "positionsSetting");
}

void PositionSetting::Register() {
    AddAll(DrinkRoomOf(roomID), positionsSetting);
}

void PositionSetting::Unregister() {
    RemoveAll(DrinkRoomOf(roomID), positionsSetting);
}

void SinkChefPositionSetting::Bind(FieldReader& field) {
    field("node", sinkNode->transform);
}

void SinkChefPositionSetting::Register() {
    if (ChefManager* kitchen = Kitchen()) kitchen->AddSinkNode(sinkNode);
}

void SinkChefPositionSetting::Unregister() {
    if (ChefManager* kitchen = Kitchen()) kitchen->RemoveSinkNode(sinkNode);
}

void VIPPositionSetting::Bind(FieldReader& field) {
    positionsSetting.Bind(field, "positionsSetting");
}

void VIPPositionSetting::Register() {
    // The owner is known only from the stamp, so this cannot be done in Bind. Resetting before the
    // handover also means the manager gets seats with no guest and no visible dish.
    for (const auto& seat : positionsSetting) seat->Reset(stamp->OwnerRoomID, stamp->OwnerGroupID);
    AddAll(VipRoomManager::instance, positionsSetting);
}

void VIPPositionSetting::Unregister() {
    RemoveAll(VipRoomManager::instance, positionsSetting);
}

void WCPositionSetting::Bind(FieldReader& field) {
    bool isMale = false;
    field.Required("IsMale", isMale);
    positionsSetting.Bind(field, "positionsSetting");
    // The data gives one sex for the whole model, but a guest is matched to single stalls, so each
    // carries its own copy. This must follow the reading of the list, which creates the stalls.
    for (const auto& stall : positionsSetting) stall->IsMale = isMale;
}

void WCPositionSetting::Register() {
    // Kept so that Unregister takes the stalls from the same manager they were given to.
    manager = AllRoomManager::instance->GetRestroomManager(stamp->OwnerRoomID);
    AddAll(manager, positionsSetting);
}

void WCPositionSetting::Unregister() {
    // For a model that never registered, manager is still empty and nothing happens.
    RemoveAll(manager, positionsSetting);
}

void ConveyorPositionSetting::Bind(FieldReader& field) {
    positionsSetting.Bind(field, "positionsSetting");
}

void ConveyorPositionSetting::Register() {
    AddAll(ConveyorRoomManager::instance, positionsSetting);
}

void ConveyorPositionSetting::Unregister() {
    RemoveAll(ConveyorRoomManager::instance, positionsSetting);
}

}  // namespace velliora
