#pragma once

#include "foundation/state/StateMachine.h"

namespace velliora {

class FamousCustomer;

/// The singer walks to the stage and sings for as long as the speed boost runs.
class FamousSinger : public State<FamousCustomer> {
public:
    void Enter(FamousCustomer& guest) override;
    void Execute(FamousCustomer& guest) override;
    void Exit(FamousCustomer&) override {}

private:
    void Sing(FamousCustomer& guest);

    bool IsSinging = false;
};

}  // namespace velliora
