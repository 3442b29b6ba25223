#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Dresses the `Figure` of a guest's body in one of several heads and bodies.
class RandomMeshCus : public Behaviour {
public:
    void Hide();
    void RandomMesh();

    void Bind(FieldReader& field) override;

private:
    std::vector<std::string> Heads;
    std::vector<std::string> Bodys;
};

}  // namespace velliora
