/*
 * Dishes sent here hop to the washing place and wait in a list, from which Step returns them to
 * the shared pool one by one, newest first.
 */
#include "minigame/dishes/DishWasher.h"

#include "engine/scene/Scripting.h"
#include "minigame/CountDown.h"
#include "minigame/dishes/Dish.h"
#include "minigame/dishes/DishesPool.h"

namespace velliora::minigame {

REGISTER_BEHAVIOUR(DishWasher);

void DishWasher::Bind(FieldReader& field) {
    field("washingPos", washingPos);
}

void DishWasher::WashDish(Dish* dish) {
    dish->MoveToDestination(washingPos, Dish::kHopSeconds, Dish::kTightStep, true);
    dishesToClean.push_back(dish);
}

void DishWasher::Step() {
    // With nothing to wash, the timer stands still.
    if (dishesToClean.empty() || !CountDown(washingCounter)) return;
    DishesPool::Instance->ReturnDish(dishesToClean.back());
    dishesToClean.pop_back();
    washingCounter = washingCoolDown;
}

}  // namespace velliora::minigame
