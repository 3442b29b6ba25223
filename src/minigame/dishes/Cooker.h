#pragma once

#include <vector>

#include "minigame/dishes/DishGiver.h"

namespace velliora {
class Animator;
}

namespace velliora::minigame {

class Dish;

/// The chef's counter, which keeps a stack of ready dishes for the runner.
class Cooker : public DishGiver {
public:
    void StopGivingFood() { ForgetRunner(); }
    void DoCook();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
    void Step() override;

private:
    Ref<Animator> chefAnim;
    std::vector<Ref<Dish>> readyDish;
    int maxDishOnTable = 15;
    Ref<Node> dishesPositions;
    float cookingCoolDown = 0, cookingCounter = 0;
};

}  // namespace velliora::minigame
