#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora::minigame {

/// An icon that carries the pay for one dish to the balance. The money counts when it lands.
class FlyingCash : public Behaviour {
public:
    void Spawn();

    void Bind(FieldReader& field) override;

private:
    Routine Fly();

    Ref<Node> startPos, endPos;
    float time = 0.2f;  ///< Seconds of the first hop; the flight after it takes twice that.
};

}  // namespace velliora::minigame
