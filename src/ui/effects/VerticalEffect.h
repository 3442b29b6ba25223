#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// Keeps a widget bobbing between its place and an offset from it.
class VerticalEffect : public Behaviour {
public:
    /// One bob, unless one is under way.
    void OnActive();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
    void Step() override;

private:
    bool onAnim = false;
    Vec3 pointStart{0};
    Vec2 vectorOffset{0, 12};
    float timeEffect = 0;
    float timeEffectSetting = 0;
};

}  // namespace velliora
