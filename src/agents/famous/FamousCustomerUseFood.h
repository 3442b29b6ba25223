#pragma once

#include "foundation/state/StateMachine.h"

namespace velliora {

class FamousCustomer;

/// The famous person's day at a VIP table, paid for on leaving.
class FamousCustomerUseFood : public State<FamousCustomer> {
public:
    void Enter(FamousCustomer& guest) override;
    void Execute(FamousCustomer& guest) override;
    void Exit(FamousCustomer& guest) override;

private:
    bool TakeSeat(FamousCustomer& guest);
    void WaitAtEntry(FamousCustomer& guest);
    static void SitDown(FamousCustomer& guest);
    static void EndMeal(FamousCustomer& guest);

    bool isWaitingForSeat = false;
};

}  // namespace velliora
