/*
 * Runs a worker through idling, moving, working, leaving and sleeping, by way of a state machine
 * whose states call the hooks here. OnCreate must come before OnCreated, since the first sets up
 * the state machine and the second may already change its state. isFree and the current state
 * together decide whether a job can be given. Closing sends the worker to outPos; once the
 * restaurant is open again it walks back to its post and idles there, which makes it free.
 */
#include "agents/staff/BaseStaff.h"

#include "agents/Surroundings.h"
#include "agents/TimeFill.h"
#include "agents/staff/BaseStaffSkinSystem.h"
#include "agents/staff/GetStaffTools.h"
#include "agents/staff/StaffStates.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "world/director/GameManager.h"

namespace velliora {

void BaseStaff::Bind(FieldReader& field) {
    Person::Bind(field);
    field("RotationSpeed", RotationSpeed);
    field("_WorkObj", _WorkObj);
    field.Optional("_SleepObject", _SleepObject);
    field.Optional("timeIndicator", timeIndicator);
}

void BaseStaff::OnCreate() {
    m_Animator = _WorkObj->Get<Animator>();
    _BaseStaffSkinSystem = node->Get<BaseStaffSkinSystem>();
    defaultSpeed = m_MoveSpeed;
    SetWalkingSpeed(m_MoveSpeed);
    // A post may lie off the walkable floor, close behind a counter; navigating would push the worker off it.
    SetNavigating(false);
    if (timeIndicator) timeIndicator->Init();
    InitStateMachine();
}

void BaseStaff::InitStateMachine() {
    m_StateMachine.SetCurrentState(StaffIdleState::Instance());
    m_StateMachine.SetGlobalState(StaffGlobalState::Instance());
}

void BaseStaff::OnCreated(int index) {
    _StaffIndex = index;
    // The skin system needs the slot before UpdateStaffSkin below, which looks the outfit up by
    // it.
    if (_BaseStaffSkinSystem) _BaseStaffSkinSystem->_StaffIndex = index;
    isFree = true;
    ShowTools(false);
    UpdateStaffSkin();
    // Comes last because leaving clears isFree, and the assignment above would set it again.
    StayAwayIfClosed();
}

void BaseStaff::Step() {
    if (IsGamePaused()) return;
    // Counts real time, but the return above halts it while the game is paused.
    if (_BuffSkillTiming > 0) _BuffSkillTiming -= Time::UnscaledDelta();
    m_StateMachine.Update();
}

bool BaseStaff::IsEnableStartWork() const {
    // While its room drops in, a worker is hidden and could not run a job.
    return isFree && IsShown() && m_StateMachine.isInState(StaffIdleState::Instance());
}

Vec3 BaseStaff::defaultPos() const {
    return node->Parent()->WorldPosition();
}

void BaseStaff::UpdateStaffSkin() {
    if (_BaseStaffSkinSystem) _BaseStaffSkinSystem->UpdateStaffSkin();
}

void BaseStaff::SetSpeedRate(float rate) {
    // Rates do not build on each other: 1.5 followed by 2 gives twice the template's speed, not
    // three times.
    m_MoveSpeed = defaultSpeed * rate;
    SetWalkingSpeed(m_MoveSpeed);
}

void BaseStaff::ShowTools(bool areShown) {
    if (auto* tools = _WorkObj->Get<GetStaffTools>()) areShown ? tools->ShowTool() : tools->HideTool();
}

void BaseStaff::SetWorking(std::string_view move, bool isWorking) {
    Animate(move, isWorking);
    ShowTools(isWorking);
}

void BaseStaff::AIRotateToTarget(Vec3 target, bool isImmediate, float rotateSpeed) {
    const Vec3 direction = Direction(Flat(target - node->WorldPosition()));
    // A target at the same spot or straight overhead gives no direction to turn to, so the worker
    // keeps its facing.
    if (direction == Vec3(0)) return;
    const Quat look = LookRotation(direction);
    node->SetWorldRotation(isImmediate ? look
                                       : RotateTowards(node->WorldRotation(), look, rotateSpeed * Time::Delta()));
}

void BaseStaff::OnIdleStart() {
    TakePlace(*node->Parent());
    isFree = true;
}

void BaseStaff::OnMoveStart() {
    isFree = false;
    WalkTo(defaultPos());
}

void BaseStaff::OnMoveExecute() {
    if (IsFinishMoveOnNavemesh()) Become<StaffIdleState>();
}

void BaseStaff::OnDoWorkStart() {
    SetNavigating(true);
}

void BaseStaff::LeaveAtClosingTime() {
    EventManager::AddListener(EventName::CloseRestaurant, this, [this] { ForceOutRestaurant(false); });
}

void BaseStaff::StayAwayIfClosed() {
    if (IsRestaurantClosed()) ForceOutRestaurant(true);
}

void BaseStaff::ForceOutRestaurant(bool isImmediately) {
    StopRoutines();
    if (timeIndicator) timeIndicator->Hide();
    // outPos and the flag must be set before Become, because OutRestaurantStart reads both.
    outPos = GameManager::instance->GetDespawnPos();
    _IsOutImmediately = isImmediately;
    Become<StaffOurRestaurant>();
}

void BaseStaff::OutRestaurantStart() {
    isFree = false;
    _IsOutImmediately ? PlaceAt(outPos) : WalkTo(outPos);
}

void BaseStaff::OutRestaurantExecute() {
    if (!IsRestaurantClosed()) return Become<StaffMoveState>();
    if (IsMoving && IsFinishMoveOnNavemesh()) OnDisableMove();
}

void BaseStaff::OnSleepStart() {
    isFree = false;
    SetNavigating(false);
    SetAsleep(true);
    GameManager::instance->RegisterEmployeeSleep(*node);
}

void BaseStaff::OnSleepExit() {
    GameManager::instance->UnRegisterEmployeeSleep(*node);
    SetAsleep(false);
}

void BaseStaff::SetAsleep(bool isAsleep) {
    // Reset on falling asleep and on waking, so a nap does not inherit time from the last one.
    _SleepTime = 0;
    Animate("IsSleep", isAsleep);
    if (_SleepObject) _SleepObject->SetActive(isAsleep);
}

}  // namespace velliora
