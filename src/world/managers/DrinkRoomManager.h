#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"

namespace velliora {

class IRoomController;

/// What the bar and the coffee room share: seats, a queue for drinks, and the room's payment.
class DrinkRoomManager : public Behaviour {
public:
    int GroupID = 0;
    Ref<IRoomController> roomController;
    SeatList<Position> positionsSetting;
    std::deque<Ref<Customer>> CustomerQueue;
    int CountCustomer = 0;  ///< Guests here now. A guest adds itself on arriving.

    /// These two claim a seat; null when none is free.
    std::shared_ptr<Position> GetPostionEmpty(Customer& customer);
    std::shared_ptr<Position> ReplaceByNearestPostionEmpty(Customer& customer);
    void OutPosition(Customer& customer);
    void AddPosition(const std::shared_ptr<Position>& seat) { positionsSetting.Add(seat); }
    void RemovePosition(const std::shared_ptr<Position>& seat) { positionsSetting.Remove(seat); }

    /// Queues the guest for a drink.
    void RegistryCustomer(Customer& customer);
    /// Takes a guest who leaves unserved out of the queue.
    void UnRegistryCustomer(Customer& customer);
    void Payment(const Position& position);
    void MinusCountCustomer();
    float GetTimeService() const;
    /// "3/10"
    std::string GetFillRateCustomer() const;

    void OnCreate() override;

protected:
    /// Serves the head of the queue and nobody else.
    void ServeNext();
    void CloseQueue();
    void PayAndFree(const SeatList<Position>& places);

private:
    /// False when no worker is free.
    virtual bool StartDrink(Customer& customer) = 0;
    virtual int Capacity() const { return positionsSetting.Count(); }
    virtual float Rounded(float amount) const { return amount; }
};

}  // namespace velliora
