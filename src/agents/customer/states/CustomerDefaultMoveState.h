#pragma once

#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;

/// Walks to a street end: a passer-by, who may yet come in, or a guest sent away at closing time.
class CustomerDefaultMoveState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer&) override {}

private:
    bool IsCheck = false;  ///< Has made up its mind about coming in.
};

}  // namespace velliora
