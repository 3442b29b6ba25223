#pragma once

#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;

/// A drink or a dance at the bar.
class CustomerToBarState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    static bool KeepPlace(Customer& customer);
    static void Arrive(Customer& customer);
    void Enjoy(Customer& customer);
    static void NextRoomWhenOutBar(Customer& customer);

    bool IsReceiveDrink = false;  ///< The first frame of drinking or dancing was handled.
};

}  // namespace velliora
