#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Animator;

/// Swings open for a guest or a worker who comes into the `Trigger` beside it, and closes once they have gone.
class Door : public Behaviour {
public:
    Ref<Animator> animator;

    void Bind(FieldReader& field) override;
    void OnCreate() override;
};

/// Marks a gate.
class Gate : public Behaviour {};

}  // namespace velliora
