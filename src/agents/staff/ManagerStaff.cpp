/*
 * Alternates the manager between walking to a spot and spending time there, standing or seated.
 * OnMoveStart chooses targetMove and isTargetChair, which OnIdleStart then reads to decide whether
 * to sit and for how long. A negotiation interrupts this loop with its own state, until
 * OnFinishNegotiation resumes it or sends the manager home.
 */
#include "agents/staff/ManagerStaff.h"

#include "agents/Chance.h"
#include "agents/Surroundings.h"
#include "agents/staff/StaffStates.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "world/managers/ManagerRoom.h"

namespace velliora {
namespace {

constexpr int kChairPercent = 39;
constexpr int kDeskChair = 0;
constexpr int kShortestStandSeconds = 2;
constexpr int kLongestStandSeconds = 4;
constexpr float kSitSeconds = 5;
constexpr float kDeskWorkSeconds = 10;

}  // namespace

REGISTER_BEHAVIOUR(ManagerStaff);

void ManagerStaff::OnFirstFrame() {
    LeaveAtClosingTime();
    lastPosInNavmesh = defaultPos();
    ManagerRoom::instance->currentManagerStaff = this;
}

void ManagerStaff::ForceOutRestaurant(bool isImmediately) {
    GetUp();
    BaseStaff::ForceOutRestaurant(isImmediately);
}

void ManagerStaff::GetUp() {
    // Does nothing when the manager stands, so callers need no check of their own before a walk.
    if (IsSit) ReturnToFloor();
}

void ManagerStaff::OnMoveStart() {
    GetUp();
    ChooseNextSpot();
    WalkTo(targetMove->WorldPosition());
}

// Draws a list, then an index in it. If that index equals the last one drawn for the same list, it
// switches lists and takes any spot there. With indexMove at 3, drawing floor spot 3 again gives a
// random chair instead. Both indices start at -1, so a first draw is never a repeat.
void ManagerStaff::ChooseNextSpot() {
    const ManagerRoom& office = *ManagerRoom::instance;
    // Reads isTargetChair at each call, so after the flip below it yields the other list.
    const auto spots = [&]() -> auto& {
        return isTargetChair ? office.chairPosition : office.movePositions;
    };
    isTargetChair = Chance(kChairPercent);
    int& lastChoice = isTargetChair ? indexChair : indexMove;
    const int choice = Random::Range(0, static_cast<int>(spots().size()));
    if (std::exchange(lastChoice, choice) != choice) {
        targetMove = spots()[choice];
    } else {
        isTargetChair = !isTargetChair;
        targetMove = Random::Pick(spots());
    }
}

void ManagerStaff::OnIdleStart() {
    deltaTime = 0;
    // The upper bound is exclusive, so the + 1 makes this 2, 3 or 4 seconds.
    idleTime = static_cast<float>(Random::Range(kShortestStandSeconds, kLongestStandSeconds + 1));
    OnDisableMove();
    if (!isTargetChair) return;

    SitOn(*targetMove);
    idleTime = indexChair == kDeskChair ? kDeskWorkSeconds : kSitSeconds;
    if (indexChair == kDeskChair) Trigger("IsWork");
}

void ManagerStaff::OnIdleExecute() {
    deltaTime += Time::Delta();
    if (deltaTime >= idleTime) Become<StaffMoveState>();
}

void ManagerStaff::OnNegotiationWithFamousPeople() {
    Become<ManagerStaffNegotiateState>();
}

void ManagerStaff::OnNegotiateStart() {
    GetUp();
    targetMove = ManagerRoom::instance->GetChairPositionForManager();
    WalkTo(targetMove->WorldPosition());
}

void ManagerStaff::OnNegotiateExecute() {
    // The IsSit test keeps the manager from sitting down again on each later frame.
    if (!IsSit && IsFinishMoveOnNavemesh()) SitOn(*targetMove);
}

void ManagerStaff::OnEnableTalk() {
    Trigger("IsTalk");
}

void ManagerStaff::OnFinishNegotiation() {
    IsRestaurantClosed() ? ForceOutRestaurant(false) : Become<StaffMoveState>();
}

}  // namespace velliora
