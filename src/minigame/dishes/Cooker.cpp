/*
 * Stacks cooked dishes on the counter up to a limit and hands the top one to the runner when
 * DishGiver says it is time. Giving comes before cooking, so a dish taken makes room in the same
 * frame.
 */
#include "minigame/dishes/Cooker.h"

#include "agents/staff/GetStaffTools.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scripting.h"
#include "minigame/CountDown.h"
#include "minigame/DishRunner.h"
#include "minigame/dishes/Dish.h"
#include "minigame/dishes/DishesPool.h"

namespace velliora::minigame {

REGISTER_BEHAVIOUR(Cooker);

void Cooker::Bind(FieldReader& field) {
    DishGiver::Bind(field);
    field("chefAnim", chefAnim);
    field("maxDishOnTable", maxDishOnTable);
    field("dishesPositions", dishesPositions);
    field("cookingCoolDown", cookingCoolDown);
}

void Cooker::OnFirstFrame() {
    chefAnim->SetBool("Cook", true);
    if (auto* tools = chefAnim->node->Get<GetStaffTools>()) tools->ShowTool();
}

void Cooker::Step() {
    // A dish that the runner refuses stays on the stack.
    if (IsTimeToGive(!readyDish.empty()) && runner->TakeReadyDish(readyDish.back())) readyDish.pop_back();
    DoCook();
}

void Cooker::DoCook() {
    // The counter goes on falling while the stack is full, so once it has run out, the next dish
    // comes as soon as there is room.
    if (!CountDown(cookingCounter) || std::ssize(readyDish) >= maxDishOnTable) return;
    cookingCounter = cookingCoolDown;
    Dish* dish = DishesPool::Instance->TakeDish();
    readyDish.push_back(dish);
    dish->node->SetWorldPosition(dishesPositions->WorldPosition());
    dish->MoveToDestination(dishesPositions, Dish::kHopSeconds, Dish::kLooseStep, false);
}

}  // namespace velliora::minigame
