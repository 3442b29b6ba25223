/*
 * Paces the dishes offered to one runner at a time. An arriving runner clears the timer, and one
 * who stands three units away or more is dropped at the next check.
 */
#include "minigame/dishes/DishGiver.h"

#include "engine/scene/Scripting.h"
#include "minigame/CountDown.h"
#include "minigame/DishRunner.h"

namespace velliora::minigame {
namespace {

constexpr float kReach = 3;  // units

}  // namespace

void DishGiver::Bind(FieldReader& field) {
    field("giveDishCoolDown", giveDishCoolDown);
}

void DishGiver::AbleToGiveDish(DishRunner* nearbyRunner) {
    runner = nearbyRunner;
    giveDishCounter = 0;
    playerNearby = true;
}

void DishGiver::ForgetRunner() {
    runner = nullptr;
    playerNearby = false;
}

bool DishGiver::KeepRunner() {
    if (playerNearby && glm::distance(runner->node->WorldPosition(), node->WorldPosition()) >= kReach) ForgetRunner();
    return playerNearby;
}

bool DishGiver::IsTimeToGive(bool hasDish) {
    // The timer comes first, so it runs even when nobody is near.
    if (!CountDown(giveDishCounter) || !KeepRunner() || !hasDish) return false;
    giveDishCounter = giveDishCoolDown;
    return true;
}

}  // namespace velliora::minigame
