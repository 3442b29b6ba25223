/*
 * Moves a node between two widgets, a little each frame. `PrepareToMove` sets the endpoints and
 * rewinds the flight, `StartMove` lets it go, and `Step` carries it to the end of `curvePosition`.
 */
#include "ui/effects/UIObjectMove.h"

#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIObjectMove);

void UIObjectMove::Bind(FieldReader& field) {
    field("speed", speed);
    field("curvePosition", curvePosition);
    field("curveNoise", curveNoise);
}

void UIObjectMove::PrepareToMove(Node* start, Node* target) {
    startPoint = start;
    targetPoint = target;
    magnitude = static_cast<float>(Random::Range(-1, 2));
    const Vec3 way = target->WorldPosition() - start->WorldPosition();
    // The way turned by a quarter: (300, 400) gives (-400, 300). It is as long as the way, so the
    // swerve grows with the distance. A negative `magnitude` swerves to the other side, and zero
    // flies straight.
    horizontalVector = {-way.y, way.x};
    timeMove = 0;
    needMove = false;
}

void UIObjectMove::StartMove(std::function<void()> onDone) {
    if (onDone) actionDone = std::move(onDone);
    needMove = true;
}

void UIObjectMove::Step() {
    if (!needMove) return;
    if (timeMove >= curvePosition.End()) {
        node->SetWorldPosition(targetPoint->WorldPosition());
        // Cleared before the callback, which may then start another flight. The callback is called
        // through a copy, since `StartMove` can replace the stored one meanwhile.
        needMove = false;
        if (const auto done = actionDone) done();
        return;
    }
    // Both ends are read afresh, so the path follows widgets that move.
    const Vec2 along =
        Lerp(startPoint->WorldPosition(), targetPoint->WorldPosition(), curvePosition.Evaluate(timeMove));
    node->SetWorldPosition(Vec3(along + horizontalVector * curveNoise.Evaluate(timeMove) * magnitude, 0));
    timeMove += Time::Delta() * speed;
}

}  // namespace velliora
