#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora::minigame {

class DishRunner;

/// Furniture that hands dishes, one at a time, to a runner who has stopped at it.
class DishGiver : public Behaviour {
public:
    void AbleToGiveDish(DishRunner* nearbyRunner);

    void Bind(FieldReader& field) override;

protected:
    void ForgetRunner();
    /// Whether the runner is here. One who has gone out of reach is forgotten.
    bool KeepRunner();
    /// Runs the timer, and tells whether to offer a dish now.
    bool IsTimeToGive(bool hasDish);

    bool playerNearby = false;
    Ref<DishRunner> runner;

private:
    float giveDishCoolDown = 0, giveDishCounter = 0;
};

}  // namespace velliora::minigame
