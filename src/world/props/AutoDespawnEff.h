#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Returns a pooled effect to its pool when its time is up.
class AutoDespawnEff : public Behaviour {
public:
    float time = 1;

    void Bind(FieldReader& field) override;
    void OnShown() override { deltaTime = time; }
    void Step() override;

private:
    float deltaTime = 0;
};

}  // namespace velliora
