#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora::minigame {

class Dish;

/// The sink, which washes dirty dishes back into the pool.
class DishWasher : public Behaviour {
public:
    void WashDish(Dish* dish);

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    static constexpr float washingCoolDown = 0.075f;

    Ref<Node> washingPos;
    std::vector<Ref<Dish>> dishesToClean;
    float washingCounter = 0;
};

}  // namespace velliora::minigame
