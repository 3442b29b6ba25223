#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Group;

/// Eases a widget in, from an offset, a scale and (with a Group) nothing, each time it is shown.
/// It starts late in the frame, so code that opens a panel still finds everything where it will come to rest.
class UIOpening : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void LateStep() override;
    void OnHidden() override;

private:
    void Pose(float progress);

    Vec2 fromOffset{0};
    float fromScale = 1;
    float seconds = 0.25f;
    Ref<Group> group;
    Vec3 rest{0};
    float elapsed = 0;
};

}  // namespace velliora
