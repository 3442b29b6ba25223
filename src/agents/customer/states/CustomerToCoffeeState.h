#pragma once

#include "agents/customer/states/CustomerDrinkState.h"

namespace velliora {

/// A cup in the coffee room, the last stop of a visit.
class CustomerToCoffeeState : public CustomerDrinkState {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    static void Leave(Customer& customer);
};

}  // namespace velliora
