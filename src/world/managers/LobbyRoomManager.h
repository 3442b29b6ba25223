#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"

namespace velliora {

class IRoomController;

/// The waiting line and the reception desks: who stands where, how long an order takes and what it pays.
class LobbyRoomManager : public Behaviour {
public:
    static inline Ref<LobbyRoomManager> instance;

    Ref<IRoomController> roomController;
    SeatList<LobbyPosition> lobbyPositions;
    std::vector<Ref<Node>> positionsQueue;  ///< From the front.
    std::vector<Ref<Customer>> customersInQueue;

    bool IsHasLobbyQueueEmpty() const { return customersInQueue.size() < positionsQueue.size(); }
    /// Puts the guest at the end of the line and gives its spot; null when the line is full.
    Node* GetLobbyQueuePos(Customer& customer);
    /// Claims the first desk that is ready for a guest; null when none is.
    std::shared_ptr<LobbyPosition> GetLobbyReceptionFreeTime(Customer& customer);
    /// Takes the guest out of the line and moves the others up.
    void OutLobbyQueue(Customer& customer);
    /// Frees the desk that the guest holds.
    void OutLobby(Customer& customer);

    void ProcessOrder(LobbyPosition& desk);
    bool IsOrderFinish(const LobbyPosition& desk) const;
    void PaymentOrder(LobbyPosition& desk);
    /// A queueing guest's patience, in seconds.
    float GetWaitingTimeMax() const;

    void UpdateStaffList();
    void CloseRestaurant();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
};

}  // namespace velliora
