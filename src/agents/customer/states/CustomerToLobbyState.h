#pragma once

#include "engine/core/Object.h"
#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;
class Node;

/// Queues in the lobby until a desk is free or patience runs out.
class CustomerToLobbyState : public State<Customer> {
public:
    void Enter(Customer& owner) override;
    void Execute(Customer& owner) override;
    void Exit(Customer&) override {}

    /// The queue has moved up.
    void UpdateQueuePos(Node* newQueue);

private:
    void WalkToQueue(Node* slot);
    void ArriveInQueue();
    void WaitForDesk();
    void GiveUp();

    Ref<Customer> customer;
    Ref<Node> queuePosition;
    float waitTime = 0;
    float deltaTime = 0;
    bool isMoveToQueue = false;
    bool isShowTalkWaitOrder = false;
};

}  // namespace velliora
