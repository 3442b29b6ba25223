#pragma once

#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;

/// A cup in the coffee room, the last stop of a visit.
class CustomerToCoffeeState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    static bool KeepSeat(Customer& customer);
    void Enjoy(Customer& customer);
    static void Leave(Customer& customer);

    bool IsReceiveDrink = false;  ///< The first frame of drinking was handled.
};

}  // namespace velliora
