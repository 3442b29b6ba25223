#pragma once

#include <memory>

#include "agents/staff/SleepyStaff.h"
#include "world/positions/DishStand.h"

namespace velliora {

class ICustomer;
struct TablePosition;

/// Waits on its post for a seat's dish, carries it there and comes back.
class Waiter : public SleepyStaff {
public:
    Waiter() : SleepyStaff(kHalfRestedSeconds) {}

    void OnReceiveTable(std::shared_ptr<TablePosition> tablePosition);
    void OnReceiveFoodFromChef();
    /// The model of that dish under `parent`; null for an id that is no dish.
    static Node* CreatFood(int id, Node* parent);

    void OnCreated(int index) override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnDoWorkStart() override;
    void OnDoWorkExecute() override;
    void OnDoWorkEnd() override;
    void OnSleepExecute() override;

    void Bind(FieldReader& field) override;

    std::shared_ptr<TablePosition> servingTable;
    Ref<ICustomer> servingCustomer;

private:
    void LoadFood();
    void SetCarrying(bool isCarrying);
    void UpdateSpeed(bool IsMultiplySkin);
    /// Follows the guest to a new seat when an upgrade took the old one. False when there is none to serve.
    bool KeepSeat();
    void Serve();

    Ref<Node> foodOnHand;
    DishStand tray;
    float deltaTime = 0;  ///< Seconds at the seat.
    float deltaTimeIdle = 0;
};

}  // namespace velliora
