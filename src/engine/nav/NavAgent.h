#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// Walks its node over the navigation mesh, facing where it goes. Agents pass through each other.
/// `SetEnabled(false)` drops the path and leaves the node free to be placed anywhere; enabled again, it snaps back on.
class NavAgent : public Behaviour {
public:
    /// A destination off the mesh becomes the nearest reachable point, and counts as reached there.
    void SetDestination(Vec3 destination);
    void ResetPath();
    /// False from the moment a destination is set; true with no path, and the velocity is then exactly 0.
    bool HasArrived() const { return corners.empty(); }
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void Step() override;
    void OnHidden() override { ResetPath(); }

    float speed = 3.5f;
    float turnSpeed = 720;  ///< Degrees a second.
    float stoppingDistance = 0;
    bool isStopped = false;  ///< Stands still but keeps its path.

private:
    std::vector<Vec3> corners;  ///< Those still ahead, the next one last.
    Vec3 velocity{0};
};

/// Moves its node by a velocity, sliding along the walls and furniture of the navigation mesh.
class Body : public Behaviour {
public:
    void Step() override;

    Vec3 velocity{0};
};

}  // namespace velliora
