#pragma once

#include <vector>

#include "world/rooms/BuildData.h"
#include "world/rooms/RoomKinds.h"

namespace velliora {

/// Every room of the world: which of them are open, and how they are loaded and built.
class RoomDirectory {
public:
    Ref<LobbyRoomController> LobbyRoom;
    Ref<ManagerRoomController> ManagerRoom;
    Ref<KitchenRoomController> KitchenRoom;
    Ref<PowerRoomController> PowerRoom;
    std::vector<Ref<RestroomController>> WCRooms;
    Ref<CleanRoomController> CleanRoom;
    Ref<BarRoomController> BarRoom;
    Ref<CoffeeRoomController> CoffeeRoom;
    Ref<Node> objCashTipClean;
    std::vector<Ref<SmallTableRoomController>> SmallTablesRoom;
    std::vector<Ref<BigTableRoomController>> BigTablesRoom;
    std::vector<Ref<VIPRoomController>> VIPRooms;
    Ref<ConveyorRoomController> _ConveyorRoomController;  ///< Only some worlds have one.
    BuildData buildData;
    std::vector<int> _RoomCostServer;
    std::vector<int> _RoomVIPCostServer;

    bool IsUnlockPowerRoom() const { return PowerRoom->IsUnlocked(); }
    bool IsUnlockRestroom(const RestroomController& room) const { return room.IsUnlocked(); }
    /// Asks the first restroom of that group.
    bool IsUnlockRestroom(int GroupID) const;
    bool IsUnlockCleanRoom() const { return CleanRoom->IsUnlocked(); }
    bool IsUnlockBarRoom() const { return BarRoom->IsUnlocked(); }
    bool IsUnlockCoffeeRoom() const { return CoffeeRoom->IsUnlocked(); }
    bool IsUnlockSmallTable(int id) const;
    bool IsUnlockBigTable(int id) const;
    bool IsUnlockVIPRoom(const VIPRoomController& room) const { return room.IsUnlocked(); }
    bool IsUnlockAnyVIPRoom() const;
    bool IsUnlockConveyorRoom() const { return _ConveyorRoomController && _ConveyorRoomController->IsUnlocked(); }
    int GetTablesUnlock() const;

    /// Null for a room that this world lacks.
    IRoomController* GetRoom(RoomID roomID) const;
    /// Built, or one of the three that are open from the start.
    bool IsOpen(RoomID roomID) const;
    /// The small tables and then the big ones: the order in which they are offered.
    std::vector<IRoomController*> GetTables() const;
    /// These three leave out the conveyor, which counts for no stars, energy or statistics.
    std::vector<IRoomController*> GetAllRooms() const;
    std::vector<IRoomController*> GetOpenRooms() const;
    std::vector<RoomID> GetAllRoomID() const;

    void ApplyTargetBuildRooms();

protected:
    /// Takes in the rooms under `world`, each series in the order of its ids. Throws when one is missing.
    void FindRooms(Node& world);
    /// Gives every room its look.
    void LoadRoom();
    void LoadRoomCostServer();
    /// Records the room as built, drops it into place and offers the next table.
    void UnlockRoom(IRoomController& room);

private:
    void OnLoadTablesStage();
};

}  // namespace velliora
