#pragma once

#include "engine/scene/Behaviour.h"
#include "minigame/Stock.h"

namespace velliora::minigame {

class MinigameCustomer;

/// Customers made ahead, hidden at the gate until they are called.
class MNCustomerPool : public Behaviour {
public:
    static inline Ref<MNCustomerPool> Instance;

    MinigameCustomer* TakeMinigameCustomer();
    void ReturnMinigameCustomer(MinigameCustomer* customer);

    void Bind(FieldReader& field) override;
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

private:
    Stock<MinigameCustomer> customers;
    Ref<Node> gate;
    int prePool = 0;
};

}  // namespace velliora::minigame
