#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Keeps its node across scene loads.
class Manager : public Behaviour {
public:
    void OnCreate() override;
};

}  // namespace velliora
