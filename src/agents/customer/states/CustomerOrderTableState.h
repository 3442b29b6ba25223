#pragma once

#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;
class Routine;

/// Orders at the desk, and goes on to the conveyor, to a table or, with no seat free, home.
class CustomerOrderTableState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    static Routine IWaitProcessOrder(Customer& customer);
};

}  // namespace velliora
