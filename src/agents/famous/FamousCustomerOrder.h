#pragma once

#include "engine/core/Object.h"
#include "foundation/state/StateMachine.h"

namespace velliora {

class FamousCustomer;
class Node;

/// The assistant walks to the manager's office, sits down and makes an offer.
class FamousCustomerOrder : public State<FamousCustomer> {
public:
    void Enter(FamousCustomer& guest) override;
    void Execute(FamousCustomer& guest) override;
    void Exit(FamousCustomer&) override {}

private:
    void Negotiate(FamousCustomer& guest);

    Ref<Node> target;
    float deltaTime = 0;
    bool isZoom = false;
};

}  // namespace velliora
