/*
 * Makes prePool customers on the first frame and lends them out through its Stock, which makes
 * another when none is idle.
 */
#include "minigame/customers/MNCustomerPool.h"

#include "engine/scene/Scripting.h"
#include "minigame/customers/MinigameCustomer.h"

namespace velliora::minigame {

REGISTER_BEHAVIOUR(MNCustomerPool);

void MNCustomerPool::Bind(FieldReader& field) {
    field.Required("template", customers.templateName);
    field("gate", gate);
    field("prePool", prePool);
}

void MNCustomerPool::OnFirstFrame() {
    // This is the starting point to which each customer adds its own place in the rows on its
    // first frame.
    for (int i = 0; i < prePool; ++i) customers.Make(node)->SetWorldPosition(gate->WorldPosition());
}

MinigameCustomer* MNCustomerPool::TakeMinigameCustomer() {
    return customers.Take(node);
}

void MNCustomerPool::ReturnMinigameCustomer(MinigameCustomer* customer) {
    customers.Return(customer->node, node);
}

}  // namespace velliora::minigame
