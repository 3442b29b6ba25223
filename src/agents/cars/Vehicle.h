#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// A pooled car that drives along a route, point by point, and returns to the pool at its end.
class Vehicle : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void Step() override;

protected:
    explicit Vehicle(int speed) : speed(speed) {}

    void SetOff(const std::vector<Ref<Node>>& route);
    /// Runs in every frame that the car stands on a point before the last.
    virtual void OnRoutePoint() { DriveOn(); }
    void DriveOn();
    int PointsLeft() const { return static_cast<int>(carMovePos.size()) - 1 - indexMove; }

private:
    std::vector<Vec3> carMovePos;
    int indexMove = 0;
    int speed;  ///< Units per second.
    bool isRunning = false;
};

}  // namespace velliora
