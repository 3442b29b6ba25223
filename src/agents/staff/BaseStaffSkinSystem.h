#pragma once

#include <string>

#include "agents/staff/StaffID.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class BaseStaff;
class Figure;

/// Keeps the worker on its node dressed in the outfit that the player chose for its slot.
class BaseStaffSkinSystem : public Behaviour {
public:
    void UpdateStaffSkin();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

    int _StaffIndex = 0;

private:
    StaffID charaterType = StaffID::Chef;
    Ref<BaseStaff> baseStaff;
    Ref<Figure> _WorkMeshRender;
    std::string _DefaultWorkMesh;
};

}  // namespace velliora
