#include "minigame/dishes/Dish.h"

#include "engine/scene/Scripting.h"

namespace velliora::minigame {
namespace {

constexpr int kMostTurn = 258;  // degrees

}  // namespace

REGISTER_BEHAVIOUR(Dish);

void Dish::Bind(FieldReader& field) {
    field("readyFoods", readyFoods);
    field("topping", topping);
    if (readyFoods.empty()) field.Source().Fail("a dish needs a food");
}

void Dish::MoveToDestination(Node* destination, float time, float deltaHigh, bool eaten) {
    StopTweens(node);
    node->SetParent(destination, true);
    // In the stack's own space, so that it lands in a hand that has moved on.
    Tween(node).Move(kUp * deltaHigh * static_cast<float>(destination->ChildCount()), time);
    eaten ? DishDirty() : DishReady();
}

void Dish::DishReady() {
    DishDirty();
    Random::Pick(readyFoods)->SetActive(true);
    node->SetWorldRotation(FromEuler(kUp * static_cast<float>(Random::Range(0, kMostTurn + 1))));
}

void Dish::DishDirty() {
    for (Node* food : readyFoods) food->SetActive(false);
}

// Food is taller than a step of the stack, and would poke through the plates above it.
void Dish::LateStep() {
    const Node* stack = node->Parent();
    topping->SetActive(stack->Child(stack->ChildCount() - 1) == node);
}

}  // namespace velliora::minigame
