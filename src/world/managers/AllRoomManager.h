#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class BarManager;
class ChefManager;
class CleanManager;
class CoffeeRoomManager;
class ConveyorRoomManager;
class LobbyRoomManager;
class TableManager;
class VipRoomManager;
class WaiterManager;
class WCManager;
enum class RoomID;
enum class StaffID;

/// The scene's room managers. Each enters itself when it is created, so this comes before them in the scene.
class AllRoomManager : public Behaviour {
public:
    static inline Ref<AllRoomManager> instance;

    Ref<LobbyRoomManager> _LobbyManager;
    Ref<CleanManager> _CleanManager;
    Ref<TableManager> _TableManager;
    Ref<VipRoomManager> _VipRoomsManager;
    std::vector<Ref<WCManager>> _RestroomManagers;
    Ref<ChefManager> _ChefManagers;
    std::vector<Ref<WaiterManager>> _WaiterManagers;
    Ref<BarManager> _BarManagers;
    Ref<CoffeeRoomManager> _CoffeeManagers;
    Ref<ConveyorRoomManager> _ConveyorRoomManager;

    void RegistryRestroomManager(WCManager& manager);
    void RegistryWaiterManager(WaiterManager& manager);
    void RegistrVipRoomManager(VipRoomManager& manager);
    /// These two give null when none matches.
    WCManager* GetRestroomManager(RoomID roomID) const;
    WaiterManager* GetWaiterManager(int groupID) const;

    /// Has the managers of that kind of staff take in new hires.
    void UpdateStaffList(StaffID staffID);
    void UpdateStaffListAll();
    /// Midnight: guests still seated pay, queues empty and the staff go home.
    void CloseRestaurant();

    void OnCreate() override;
};

}  // namespace velliora
