#pragma once

#include "agents/customer/states/CustomerDrinkState.h"

namespace velliora {

/// A drink or a dance at the bar.
class CustomerToBarState : public CustomerDrinkState {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    static void Arrive(Customer& customer);
    static void NextRoomWhenOutBar(Customer& customer);
};

}  // namespace velliora
