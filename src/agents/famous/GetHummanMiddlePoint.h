#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// Finds the ground under a body that sways about.
class GetHummanMiddlePoint : public Behaviour {
public:
    Vec3 GetPoint() const;

    void Bind(FieldReader& field) override;

private:
    Ref<Node> Neck;
};

}  // namespace velliora
