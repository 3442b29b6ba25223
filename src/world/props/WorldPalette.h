#pragma once

#include <string>

#include "engine/rehearsal/Dresser.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// Gives the scene's models the colours of an entry of assets/world_palettes.json, for as long as the scene lasts.
class WorldPalette : public Behaviour, public Dresser {
public:
    void Bind(FieldReader& field) override;
    void Dress() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string name;
};

}  // namespace velliora
