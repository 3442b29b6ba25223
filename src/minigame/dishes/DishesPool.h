#pragma once

#include "engine/scene/Behaviour.h"
#include "minigame/Stock.h"

namespace velliora::minigame {

class Dish;

/// Every dish of the scene. It grows only when all are in use.
class DishesPool : public Behaviour {
public:
    static inline Ref<DishesPool> Instance;

    Dish* TakeDish();
    void ReturnDish(Dish* dish);

    void Bind(FieldReader& field) override;
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

private:
    Stock<Dish> dishes;
};

}  // namespace velliora::minigame
