#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class ModelView;

/// Makes a selected item's model pulse with light.
class FlashModel : public Behaviour {
public:
    void TurnOnFlash();
    void TurnOffFlash();
    /// Takes every model at or under this node as the ones to flash.
    void FindMesh();

    void OnCreate() override { FindMesh(); }

private:
    Routine Pulse();
    void SetEmission(float intensity);

    std::vector<Ref<ModelView>> renders;
};

}  // namespace velliora
