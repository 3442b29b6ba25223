#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// The belt: while the restaurant is open it takes on a dish a second until it is full.
class Conveyor : public Behaviour {
public:
    std::vector<Ref<Node>> nodes;  ///< A closed loop; dishes start at the first.

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    Routine Fill();
};

/// A dish that circles the belt by day and stands still at night.
class Conveyor_Food : public Behaviour {
public:
    void SetupPath(const std::vector<Ref<Node>>& waypoints);

    void Step() override;

private:
    static constexpr float speed = 2;  ///< Units per second.

    std::vector<Ref<Node>> paths;
    std::size_t index = 0;
    Vec3 target{0};
};

}  // namespace velliora
