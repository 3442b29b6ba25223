#pragma once

#include <vector>

#include "engine/core/Ambient.h"
#include "engine/physics/Collider.h"

namespace velliora {

/// Queries over the colliders that are shown.
class Physics : public Ambient<Physics> {
public:
    /// The first collider that the ray meets, or null.
    static Collider* Raycast(const Ray& ray);
    /// Those that reach into the sphere, nearest first.
    static std::vector<Collider*> OverlapSphere(Vec3 centre, float radius);

    /// Tells the triggers who has come in.
    void FindContacts();

private:
    friend class Collider;
    friend class Trigger;

    std::vector<Collider*> colliders;
    std::vector<Trigger*> triggers;
};

}  // namespace velliora
