#pragma once

#include <memory>

#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;
struct ConveyorPosition;

/// The meal at the conveyor, with no order and no waiter.
class CustomerToConveyorState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    bool KeepSeat(Customer& customer);
    void Sit(Customer& customer);
    void Finish(Customer& customer);

    std::shared_ptr<ConveyorPosition> TablePositionTarget;
};

}  // namespace velliora
