/*
 * Moves a body between two states: walking, with the navigation agent on, and placed, with the
 * agent off and the position set by hand. TakePlace leaves the floor and ReturnToFloor goes back
 * to the point saved on the way. The flags for moving and sitting are kept here and passed on to
 * the animator, if there is one.
 */
#include "agents/Person.h"

#include "engine/animation/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Template.h"

namespace velliora {

void Person::Bind(FieldReader& field) {
    field("m_MoveSpeed", m_MoveSpeed);
    navMeshAgent = node->Get<NavAgent>();
    // The agent is required, since the methods below use it without asking; the animator may be
    // absent.
    if (!navMeshAgent) field.Source().Fail("a person needs a NavAgent");
}

void Person::WalkTo(Vec3 point) {
    SetNavigating(true);
    OnEnableMove();
    navMeshAgent->SetDestination(point);
}

bool Person::IsFinishMoveOnNavemesh() const {
    return navMeshAgent->HasArrived();
}

void Person::SetNavigating(bool isOn) {
    navMeshAgent->SetEnabled(isOn);
}

bool Person::IsNavigating() const {
    return navMeshAgent->IsEnabled();
}

void Person::SetWalkingSpeed(float unitsPerSecond) {
    navMeshAgent->speed = unitsPerSecond;
}

void Person::SetStoppingDistance(float distance) {
    navMeshAgent->stoppingDistance = distance;
}

void Person::PlaceAt(Vec3 point) {
    SetNavigating(false);
    node->SetWorldPosition(point);
}

void Person::TakePlace(const Node& place) {
    // Has to come before PlaceAt, which turns navigation off and moves the body. Going straight
    // from one chair to another saves nothing, so the way back still leads to the floor.
    if (IsNavigating()) lastPosInNavmesh = node->WorldPosition();
    PlaceAt(place.WorldPosition());
    FaceLike(place);
    OnDisableMove();
}

void Person::SitOn(const Node& chair) {
    TakePlace(chair);
    OnEnableSit();
}

void Person::ReturnToFloor() {
    OnDisableSit();
    // Someone already on the floor stays put, rather than jumping to an old saved point.
    if (IsNavigating()) return;
    node->SetWorldPosition(lastPosInNavmesh);
    SetNavigating(true);
}

void Person::FaceLike(const Node& other) {
    node->SetWorldRotation(other.WorldRotation());
}

void Person::OnEnableMove() {
    Animate("IsMove", IsMoving = true);
}

void Person::OnDisableMove() {
    Animate("IsMove", IsMoving = false);
}

void Person::OnEnableSit() {
    Animate("IsSit", IsSit = true);
}

void Person::OnDisableSit() {
    Animate("IsSit", IsSit = false);
}

void Person::UpdateAnimator() {
    // Sends the kept flags again, for an animator that has missed their changes.
    Animate("IsMove", IsMoving);
    Animate("IsSit", IsSit);
}

void Person::Animate(std::string_view parameter, bool value) {
    if (m_Animator) m_Animator->SetBool(parameter, value);
}

void Person::Trigger(std::string_view parameter) {
    if (m_Animator) m_Animator->SetTrigger(parameter);
}

}  // namespace velliora
