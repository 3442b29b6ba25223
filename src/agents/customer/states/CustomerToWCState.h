#pragma once

#include "engine/core/Object.h"
#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;
class WCManager;

/// A visit to the nearest restroom that has a stall for this guest.
class CustomerToWCState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer& customer) override;

private:
    bool KeepStall(Customer& customer);
    void Leave(Customer& customer);

    Ref<WCManager> restroom;
};

}  // namespace velliora
