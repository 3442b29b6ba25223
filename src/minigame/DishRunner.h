#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {
class Animator;
class Body;
}  // namespace velliora

namespace velliora::minigame {

class Dish;
class DishWasher;
class TableToClean;

/// The waiter whom the player steers. On stopping it picks one partner: a table, a washer or the cooker.
class DishRunner : public Behaviour {
public:
    /// Both refuse when that stack is full or the game is over.
    bool TakeReadyDish(Dish* dish);
    bool TakeDirtyDish(Dish* dish);
    void ServingFood();
    void BringDirtyDish();

    void Bind(FieldReader& field) override;
    void FixedStep() override;

    int maxDishCanHold = 10;  ///< Of each kind.
    std::vector<Ref<Dish>> readyDishes;
    std::vector<Ref<Dish>> dishesToClean;

private:
    enum Hand { kFrontHand, kSecondHand, kHandCount };

    void Steer();
    void LookAround();
    void LetGo();
    void SeverToTable();
    bool HasRoomIn(const std::vector<Ref<Dish>>& stack) const;
    void Hold(Dish& dish, Hand hand, bool dirty);
    void MoveDirtyDishesTo(Hand hand);
    void ShowCarrying(bool walking);

    Ref<Node> pointer;
    Ref<Animator> animator;
    Ref<Body> rigidbody;
    float runnerMaxSpeed = 7;
    float rotationSpeed = 720;  ///< Degrees a second.
    Vec3 move{0};
    bool moving = false;
    std::vector<Ref<Node>> holdingPosition;
    float serveDistance = 1;
    Ref<TableToClean> currentServingTable;
    float serveCoolDown = 0, serveCounter = 0;
    bool washerNearby = false;
    Ref<DishWasher> dishWasher;
    float washCoolDown = 0, washCounter = 0;
};

}  // namespace velliora::minigame
