#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

/// The props that a worker holds while working.
class GetStaffTools : public Behaviour {
public:
    void ShowTool();
    void HideTool();

    void Bind(FieldReader& field) override;

    std::vector<Ref<Node>> Tools;
};

}  // namespace velliora
