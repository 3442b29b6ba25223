#pragma once

#include <array>

#include "engine/core/Math.h"
#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;

/// Walks out of the door and on to a street end.
class CustomerOutRestaurantState : public State<Customer> {
public:
    void Enter(Customer& customer) override;
    void Execute(Customer& customer) override;
    void Exit(Customer&) override {}

private:
    std::array<Vec3, 2> outPos{};
    std::size_t outIndex = 0;
};

}  // namespace velliora
