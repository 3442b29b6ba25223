/*
 * Passes staff updates and closing time on to the managers of the scene's rooms. OnCreate
 * publishes the instance through which managers enter themselves, some by a registering call and
 * some by writing their field directly. Restrooms and waiters are kept in lists and looked up by
 * room or group, while the other kinds have one reference each. Null references are skipped when
 * work is passed on, so a world may lack some of these rooms.
 */
#include "world/managers/AllRoomManager.h"

#include "agents/staff/StaffID.h"
#include "engine/scene/Scripting.h"
#include "world/managers/BarManager.h"
#include "world/managers/ChefManager.h"
#include "world/managers/CleanManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/managers/TableManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/managers/WCManager.h"
#include "world/managers/WaiterManager.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

REGISTER_BEHAVIOUR(AllRoomManager);

namespace {

// Works for any manager type that has UpdateStaffList, so the managers need no common base for it.
template <class Manager>
void Refresh(const Ref<Manager>& manager) {
    if (manager) manager->UpdateStaffList();
}

template <class Manager>
void Close(const Ref<Manager>& manager) {
    if (manager) manager->CloseRestaurant();
}

}  // namespace

void AllRoomManager::OnCreate() {
    instance = this;
}

void AllRoomManager::RegistryRestroomManager(WCManager& manager) {
    _RestroomManagers.push_back(&manager);
}

void AllRoomManager::RegistryWaiterManager(WaiterManager& manager) {
    _WaiterManagers.push_back(&manager);
}

// There is one slot, so a second call replaces the first, where the two methods above append.
void AllRoomManager::RegistrVipRoomManager(VipRoomManager& manager) {
    _VipRoomsManager = &manager;
}

WCManager* AllRoomManager::GetRestroomManager(RoomID roomID) const {
    for (WCManager* manager : _RestroomManagers) {
        // currentRoom is followed without a test, so a manager must have it set before the first
        // lookup.
        if (manager && manager->currentRoom->GetRoomID() == roomID) return manager;
    }
    return nullptr;
}

WaiterManager* AllRoomManager::GetWaiterManager(int groupID) const {
    for (WaiterManager* manager : _WaiterManagers) {
        // If two managers share a group, the one registered first is returned.
        if (manager && manager->GroupID == groupID) return manager;
    }
    return nullptr;
}

void AllRoomManager::UpdateStaffList(StaffID staffID) {
    switch (staffID) {
        case StaffID::Chef: return Refresh(_ChefManagers);
        case StaffID::Cleaner: return Refresh(_CleanManager);
        case StaffID::Waiter:
            // The staff kind does not say which group has changed, so all waiter managers refresh.
            for (const auto& manager : _WaiterManagers) Refresh(manager);
            return;
        case StaffID::Lobby_Receptioner: return Refresh(_LobbyManager);
        case StaffID::Bartender: return Refresh(_BarManagers);
        case StaffID::Barista: return Refresh(_CoffeeManagers);
        default: return;
    }
}

void AllRoomManager::UpdateStaffListAll() {
    using enum StaffID;
    // A new kind of staff needs an entry here as well as a case in UpdateStaffList, which ignores
    // kinds it does not list.
    for (const StaffID kind : {Lobby_Receptioner, Cleaner, Chef, Waiter, Bartender, Barista}) UpdateStaffList(kind);
}

void AllRoomManager::CloseRestaurant() {
    Close(_LobbyManager);
    Close(_CleanManager);
    Close(_TableManager);
    Close(_VipRoomsManager);
    Close(_ChefManagers);
    for (const auto& manager : _RestroomManagers) Close(manager);
    for (const auto& manager : _WaiterManagers) Close(manager);
    Close(_BarManagers);
    Close(_CoffeeManagers);
    Close(_ConveyorRoomManager);
}

}  // namespace velliora
