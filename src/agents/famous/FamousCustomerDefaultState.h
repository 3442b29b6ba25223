#pragma once

#include "engine/core/Object.h"
#include "foundation/state/StateMachine.h"

namespace velliora {

class FamousCustomer;
class FamousCar;

/// Leaving: for the night, on foot, while the engagement runs; else for good, by car.
class FamousCustomerDefaultState : public State<FamousCustomer> {
public:
    void Enter(FamousCustomer& guest) override;
    void Execute(FamousCustomer& guest) override;
    void Exit(FamousCustomer&) override {}

private:
    static void AwaitMorning(FamousCustomer& guest);
    void AwaitCar(FamousCustomer& guest);
    void CallCar();

    Ref<FamousCar> myCar;
    float waitingTime = 0;
    bool isWaitingCar = false;
    bool _HasTimeNegotiation = false;
};

}  // namespace velliora
