#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// Throws its children up and outwards each time it is shown; they tumble, fall and shrink away.
class Confetti : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void OnShown() override;
    void Step() override;

private:
    void Pose() const;

    float reach = 600;  ///< How far the fastest piece gets, in canvas units.
    float seconds = 1.6f;
    float elapsed = 0;
};

}  // namespace velliora
