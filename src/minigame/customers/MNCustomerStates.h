#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "foundation/state/StateMachine.h"

namespace velliora::minigame {

class MinigameCustomer;

/// Takes the next seat of the chosen table and walks to it.
class MNCustomerToTableState : public State<MinigameCustomer> {
public:
    void Enter(MinigameCustomer& go) override;
    void Execute(MinigameCustomer& go) override;
    void Exit(MinigameCustomer&) override {}

private:
    Ref<Node> sitPosition;
};

/// Sits until the table sends its customers away.
class MNCustomerHasAMeal : public State<MinigameCustomer> {
public:
    void Enter(MinigameCustomer& go) override;
    void Execute(MinigameCustomer&) override {}
    void Exit(MinigameCustomer&) override {}
};

/// Walks back to the gate, and waits there for a free table.
class MNCustomerLeaving : public State<MinigameCustomer> {
public:
    void Enter(MinigameCustomer& go) override;
    void Execute(MinigameCustomer& go) override;
    void Exit(MinigameCustomer&) override {}

private:
    Vec3 gatePosition{0};
};

}  // namespace velliora::minigame
