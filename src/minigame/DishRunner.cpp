/*
 * Turns the joystick signal into the runner's motion at each physics step, and carries two stacks:
 * ready dishes for tables and dirty ones for the washer. A partner is looked for when the signal
 * stops and dropped when it starts again, so serving and washing go on while the runner stands.
 * Both are paced here by counters, whereas the cooker pushes its dishes in through TakeReadyDish
 * at its own pace. Each step ends by matching the animator to the stacks.
 */
#include "minigame/DishRunner.h"

#include "engine/animation/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scripting.h"
#include "minigame/CountDown.h"
#include "minigame/SimulationManager.h"
#include "minigame/dishes/Cooker.h"
#include "minigame/dishes/Dish.h"
#include "minigame/dishes/DishWasher.h"
#include "minigame/screens/MinigameUI.h"
#include "minigame/tables/TableToClean.h"

namespace velliora::minigame {
namespace {

// Compared with a squared length, so it stands for a signal 1e-5 long. Anything shorter gives
// LookRotation no usable direction.
constexpr float kLeastSquaredSignal = 1e-10f;

}  // namespace

REGISTER_BEHAVIOUR(DishRunner);

void DishRunner::Bind(FieldReader& field) {
    field("pointer", pointer);
    field("animator", animator);
    field("rigidbody", rigidbody);
    field("runnerMaxSpeed", runnerMaxSpeed);
    field("rotationSpeed", rotationSpeed);
    field("holdingPosition", holdingPosition);
    field("maxDishCanHold", maxDishCanHold);
    field("serveDistance", serveDistance);
    field("serveCoolDown", serveCoolDown);
    field("washCoolDown", washCoolDown);
    if (holdingPosition.size() != kHandCount) field.Source().Fail("the runner needs two hands");
}

void DishRunner::FixedStep() {
    pointer->SetWorldPosition(node->WorldPosition() + kUp);
    ServingFood();
    BringDirtyDish();
    Steer();
}

void DishRunner::ServingFood() {
    // The counter is tested last, so it runs only while there is both a table and something to
    // serve. It starts at zero, so the first serve does not wait.
    if (!currentServingTable || readyDishes.empty() || !CountDown(serveCounter, Time::kFixedStep)) return;
    // Wound up before the attempt, so a table that refuses is asked again only after a whole
    // cool-down.
    serveCounter = serveCoolDown;
    SeverToTable();
}

void DishRunner::SeverToTable() {
    if (!currentServingTable->IsHasCustomer() || !currentServingTable->GettingServe(readyDishes.back())) return;
    readyDishes.pop_back();
    if (readyDishes.empty()) MoveDirtyDishesTo(kFrontHand);
    ShowCarrying(false);
}

void DishRunner::BringDirtyDish() {
    if (!washerNearby || dishesToClean.empty() || !CountDown(washCounter, Time::kFixedStep)) return;
    dishWasher->WashDish(dishesToClean.back());
    dishesToClean.pop_back();
    washCounter = washCoolDown;
}

void DishRunner::Steer() {
    move = MinigameUI::Instance->GetJoystictSignal();
    rigidbody->velocity = move * runnerMaxSpeed;

    const bool steered = glm::dot(move, move) >= kLeastSquaredSignal;
    if (steered) {
        const float turn = rotationSpeed * Time::kFixedStep;
        node->SetWorldRotation(RotateTowards(node->WorldRotation(), LookRotation(move), turn));
    }
    // Acts on the change alone: one search for each stop, not one for each step.
    if (steered != moving) {
        moving = steered;
        animator->SetBool("IsMove", moving);
        moving ? LetGo() : LookAround();
    }
    ShowCarrying(moving);
}

void DishRunner::LookAround() {
    currentServingTable = nullptr;
    dishWasher = nullptr;
    // The first collider that has a partner ends the search, in the order the query gives them;
    // distances are not compared.
    for (const Collider* collider : Physics::OverlapSphere(node->WorldPosition(), serveDistance)) {
        if (auto* table = collider->node->Get<TableToClean>()) {
            currentServingTable = table;
            return table->AbleToGiveDish(this);
        }
        if (auto* washer = collider->node->Get<DishWasher>()) {
            dishWasher = washer;
            washerNearby = true;
            return;
        }
        if (auto* cooker = collider->node->Get<Cooker>()) return cooker->AbleToGiveDish(this);
    }
}

// The cooker is not let go: it goes on handing dishes over until the runner is out of its reach.
void DishRunner::LetGo() {
    if (currentServingTable) currentServingTable->StopBeingClean();
    currentServingTable = nullptr;
    dishWasher = nullptr;
    washerNearby = false;
}

bool DishRunner::TakeReadyDish(Dish* dish) {
    if (!HasRoomIn(readyDishes)) return false;
    // The front hand must be emptied first, because a dish takes its height from the number of
    // children under its hand.
    if (readyDishes.empty()) MoveDirtyDishesTo(kSecondHand);
    readyDishes.push_back(dish);
    Hold(*dish, kFrontHand, false);
    ShowCarrying(false);
    return true;
}

bool DishRunner::TakeDirtyDish(Dish* dish) {
    if (!HasRoomIn(dishesToClean)) return false;
    dishesToClean.push_back(dish);
    Hold(*dish, readyDishes.empty() ? kFrontHand : kSecondHand, true);
    ShowCarrying(false);
    return true;
}

// The limit holds for each stack by itself: with 10, the runner can carry 10 ready and 10 dirty
// dishes.
bool DishRunner::HasRoomIn(const std::vector<Ref<Dish>>& stack) const {
    return std::ssize(stack) < maxDishCanHold && !SimulationManager::Instance->IsGameOver();
}

void DishRunner::Hold(Dish& dish, Hand hand, bool dirty) {
    dish.MoveToDestination(holdingPosition[hand], Dish::kHopSeconds, Dish::kLooseStep, dirty);
}

void DishRunner::MoveDirtyDishesTo(Hand hand) {
    for (Dish* dish : dishesToClean) Hold(*dish, hand, true);
}

void DishRunner::ShowCarrying(bool walking) {
    const int stacks = !readyDishes.empty() + !dishesToClean.empty();
    // Standing with empty hands leaves IsBringFood as it was until the next walk, while the two
    // flags below are cleared at once.
    if (walking || stacks > 0) animator->SetBool("IsBringFood", stacks > 0);
    animator->SetBool("IsBringOne", stacks == 1);
    animator->SetBool("IsBringTwo", stacks == 2);
}

}  // namespace velliora::minigame
