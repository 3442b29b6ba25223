#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"

namespace velliora {

class FamousCustomer;
class VIPRoom;

/// Every VIP seat of the world, and the payment for a famous guest's stay.
class VipRoomManager : public Behaviour {
public:
    static inline Ref<VipRoomManager> instance;

    SeatList<TablePosition> tablePositions;
    std::vector<Ref<VIPRoom>> _VipRooms;

    void RegistryVipRoom(VIPRoom& room);
    void AddPosition(const std::shared_ptr<TablePosition>& seat) { tablePositions.Add(seat); }
    void RemovePosition(const std::shared_ptr<TablePosition>& seat) { tablePositions.Remove(seat); }
    /// Null unless that room is open.
    VIPRoom* GetVipRoom(RoomID roomID) const;

    SeatList<TablePosition> GetListTablePositionEmpty() const { return tablePositions.Free(); }
    /// Claims any free seat; null when there is none.
    std::shared_ptr<TablePosition> GetTablePosition(ICustomer& customer);
    /// For a guest whose chair an upgrade took away: the live seat that it holds already, else the nearest free one.
    std::shared_ptr<TablePosition> ReplaceByNearestTablePosition(ICustomer& customer);
    /// An ordinary VIP only gets a seat here while enough are left for famous guests.
    bool IsAvaibleForNonKOL() const;

    void PaymentTable(FamousCustomer& customer);
    /// Frees every seat, unpaid.
    void CloseRestaurant();

    void OnCreate() override;
};

}  // namespace velliora
