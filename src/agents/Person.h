#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Animator;
class NavAgent;

/// What guests and staff have in common: a body that walks the floor, and leaves it to take a chair or a post.
class Person : public Behaviour {
public:
    void WalkTo(Vec3 point);
    /// True once the walk is over, and while there is none.
    bool IsFinishMoveOnNavemesh() const;
    /// While navigation is on the person keeps to the walkable floor.
    void SetNavigating(bool isOn);
    bool IsNavigating() const;
    void SetWalkingSpeed(float unitsPerSecond);
    /// How far short of its goal a walk ends.
    void SetStoppingDistance(float distance);

    /// Stops navigating and appears there.
    void PlaceAt(Vec3 point);
    /// Steps off the floor onto a chair, a stall or a stage, and remembers the way back.
    void TakePlace(const Node& place);
    void SitOn(const Node& chair);
    /// Gets up from the place taken, if there is one.
    void ReturnToFloor();
    void FaceLike(const Node& other);

    void OnEnableMove();
    void OnDisableMove();
    void OnEnableSit();
    void OnDisableSit();
    void UpdateAnimator();
    void Animate(std::string_view parameter, bool value);
    void Trigger(std::string_view parameter);

    void Bind(FieldReader& field) override;

    Ref<NavAgent> navMeshAgent;
    Ref<Animator> m_Animator;
    float m_MoveSpeed = 4;  ///< Units per second.
    bool IsMoving = false;
    bool IsSit = false;
    Vec3 lastPosInNavmesh{0};
};

}  // namespace velliora
