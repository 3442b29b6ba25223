#pragma once

#include "engine/time/Job.h"
#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;
class Routine;

/// The meal at a table: sits, orders a dish, waits for the waiter, eats and pays.
class CustomerUseFoodState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    void Sit(Customer& customer);
    Routine OrderFood(Customer& customer);
    static Routine OrderStoryFood(Customer& customer);
    void Eat(Customer& customer);

    Job ordering;
    bool isStartUseFood = false;  ///< The first frame of eating was handled.
    bool isOnVIPRoom = false;
};

}  // namespace velliora
