/*
 * Plays several roles with one class, chosen by the public flags. While idle, it either patrols at
 * intervals or holds a spot, where it performs its special move or goes to meet a partner. With
 * goToTable set, a patrol can turn into a visit: OnDoWorkFlag picks a table, the StaffDoWork hooks
 * walk there and perform, and the end of a visit searches for the next one. The field deltaTime is
 * shared by the patrol pause and the turn at a table, so each must start from 0.
 */
#include "agents/staff/Wanderer.h"

#include "agents/Chance.h"
#include "agents/TimeFill.h"
#include "agents/staff/StaffStates.h"
#include "engine/animation/Figure.h"
#include "engine/gfx/ModelView.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "event/EventStaffDataAsset.h"
#include "event/characters/SpecialCharManager.h"
#include "world/director/GameManager.h"
#include "world/managers/Table.h"

namespace velliora {
namespace {

constexpr float kIdleSeconds = 5;
constexpr float kTurnToTableSeconds = 0.5f;
constexpr float kServeSeconds = 2;
constexpr float kPatrolScatter = 2;
constexpr float kDistanceFromTable = 2.5f;
const Vec3 kShowAngles{0, -90, 0};
constexpr const char* kBaseMove = "BaseMove";
constexpr const char* kPartnerTalk = "PartnerTalk";

}  // namespace

REGISTER_BEHAVIOUR(Wanderer);
REGISTER_BEHAVIOUR(SpecialItem);

void Wanderer::Bind(FieldReader& field) {
    BaseStaff::Bind(field);
    field("thingObj", thingObj);
}

void Wanderer::OnCreated(int index) {
    BaseStaff::OnCreated(index);
    // Exactly one of the two models is shown, and an ornament does not set off.
    thingObj->SetActive(thing);
    _WorkObj->SetActive(!thing);
    if (!thing) Wander();
}

void Wanderer::OnFirstFrame() {
    StayAwayIfClosed();
    LeaveAtClosingTime();
}

void Wanderer::SetLook(const std::string& mesh) {
    _WorkObj->Get<Figure>()->Wear("body", mesh);
}

void Wanderer::SetThingMesh(const std::string& mesh) {
    thingObj->Get<ModelView>()->SetModel(ModelKey{mesh});
}

void Wanderer::SetStandPos(Node* point) {
    standPos = point;
}

void Wanderer::ForceOutRestaurant(bool isImmediately) {
    BaseStaff::ForceOutRestaurant(isImmediately);
    Animate(kBaseMove, false);
    Animate(kPartnerTalk, false);
    ResetSpecialMove();
    onPartner = false;
    // An ornament does not walk back, so it is put straight onto its stand.
    if (thing) PlaceAt(standPos->WorldPosition());
}

void Wanderer::Wander() {
    if (holdPosition) return WalkTo(standPos->WorldPosition());
    // Without patrol points it strolls around its own post.
    const Vec3 point = patrolPositions.empty() ? defaultPos() : Random::Pick(patrolPositions)->WorldPosition();
    WalkTo(Scattered(point, kPatrolScatter));
}

void Wanderer::GetSpecialMove() {
    // The enum's name doubles as the animation's name, so renaming a SpecialMove value also
    // changes which animation is asked for.
    Animate(EnumName(specialMove), true);
    ShowTools(specialMove == SpecialMove::Gift);
}

void Wanderer::ResetSpecialMove() {
    SetWorking(EnumName(specialMove), false);
}

void Wanderer::OnIdleStart() {
    BaseStaff::OnIdleStart();
    Wander();
    ResetSpecialMove();
}

void Wanderer::OnIdleExecute() {
    if (!isFree || !IsFinishMoveOnNavemesh()) return;
    OnDisableMove();
    // onPartner means that the walk to the partner has begun; together with the finished move
    // above, it means arrival.
    if (hasPartner && onPartner) return ReachedPartner();
    node->SetWorldRotation(FromEuler(kShowAngles));
    holdPosition ? HoldSpot() : Patrol();
}

void Wanderer::HoldSpot() {
    const SpecialCharManager& troupe = *SpecialCharManager::instance;
    if (hasPartner && troupe.onPartner) return MeetPartner();
    // A dancer without a partner waits until the whole troupe is ready, while other moves start at
    // once. This is asked again each frame, so the dance begins as soon as the check passes.
    const bool awaitsDancers = !hasPartner && specialMove == SpecialMove::Dance && !troupe.CheckAllDancerInReady();
    if (!awaitsDancers) GetSpecialMove();
}

void Wanderer::Patrol() {
    deltaTime += Time::Delta();
    if (deltaTime < kIdleSeconds) return;
    // A successful search has already changed the state, so strolling is only for a failed one.
    if (!OnDoWorkFlag()) Wander();
    deltaTime = 0;
}

void Wanderer::MeetPartner() {
    ResetSpecialMove();
    WalkTo(SpecialCharManager::instance->GetPartnerPos()->WorldPosition());
    onPartner = true;
}

void Wanderer::ReachedPartner() {
    AIRotateToTarget(SpecialCharManager::instance->GetOtherPartnerPos(*this)->WorldPosition(), true, RotationSpeed);
    Animate(kPartnerTalk, true);
    Animate(kBaseMove, true);
}

bool Wanderer::OnDoWorkFlag() {
    if (!goToTable) return false;
    // Looks at each table once, starting at servingCounter and wrapping round. With 4 tables and a
    // counter of 2 the order is 2, 3, 0, 1; if table 3 has a guest, the next search starts at 0.
    // An empty list skips the loop, and with it the division by zero.
    for (std::size_t step = 0; step < tables.size(); ++step) {
        const std::size_t index = (servingCounter + step) % tables.size();
        if (!tables[index] || !tables[index]->HasCustomer()) continue;
        servingTable = tables[index];
        servingCounter = (index + 1) % tables.size();
        Become<StaffDoWork>();
        return true;
    }
    // No table has a guest, so the next search starts from the first one and the character goes
    // idle.
    servingCounter = 0;
    Become<StaffIdleState>();
    return false;
}

void Wanderer::UpdateSpeed() {
    SetSpeedRate(GameManager::instance->waiterSpeedRate);
}

void Wanderer::OnDoWorkStart() {
    isFree = false;
    deltaTime = 0;
    UpdateSpeed();
    const Node& table = *servingTable->node;
    // Stands 2.5 units from the table against its own right axis, so the place turns with the
    // table.
    WalkTo(table.WorldPosition() - table.WorldRotation() * kRight * kDistanceFromTable);
}

void Wanderer::OnDoWorkExecute() {
    // Until the ring runs, losing the guest ends the visit. Once it runs only the ring counts, so
    // a guest who leaves does not cut the performance short.
    const bool isOver = timeIndicator->IsRunning() ? timeIndicator->IsFinish() : !servingTable->HasCustomer();
    if (isOver) {
        OnDoWorkFlag();
    } else if (IsFinishMoveOnNavemesh()) {
        Perform();
    }
}

void Wanderer::Perform() {
    // Still true on the first frame after the walk, and cleared by OnDisableMove, so the change of
    // model and the animations start once per visit.
    if (IsMoving) {
        OnDisableMove();
        if (!workAvatar.empty()) SetLook(workAvatar);
        Animate(kBaseMove, true);
        GetSpecialMove();
    }
    // Half a second of turning comes before the 2 seconds on the ring, so a full visit lasts about
    // 2.5 seconds from arrival.
    if (deltaTime < kTurnToTableSeconds) {
        AIRotateToTarget(servingTable->node->WorldPosition(), false, RotationSpeed);
        deltaTime += Time::Delta();
    } else if (!timeIndicator->IsRunning()) {
        timeIndicator->InitTime(kServeSeconds);
    }
}

// Runs however the work ends, so a visit that is broken off leaves no ring or animation behind.
void Wanderer::OnDoWorkEnd() {
    timeIndicator->Hide();
    Animate(kBaseMove, false);
    ResetSpecialMove();
}

}  // namespace velliora
