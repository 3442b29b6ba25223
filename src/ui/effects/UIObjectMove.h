#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/time/Curve.h"

namespace velliora {

/// Flies its node from one widget to another along a curve, swerving to a side chosen by chance.
class UIObjectMove : public Behaviour {
public:
    void PrepareToMove(Node* start, Node* target);
    /// Without a callback, the one from the flight before runs again.
    void StartMove(std::function<void()> onDone = {});

    void Bind(FieldReader& field) override;
    void Step() override;

private:
    float speed = 1;
    Curve curvePosition;
    Curve curveNoise;
    Ref<Node> targetPoint, startPoint;
    bool needMove = false;
    float timeMove = 0;
    Vec2 horizontalVector{0};
    float magnitude = 0;
    std::function<void()> actionDone;
};

}  // namespace velliora
