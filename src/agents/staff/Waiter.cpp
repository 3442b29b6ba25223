/*
 * Carries a dish from the post to a guest's seat in two steps. OnReceiveTable reserves the waiter
 * for a seat, and OnReceiveFoodFromChef later starts the delivery through StaffDoWork. Work ends
 * in StaffMoveState whether or not the dish was served, and OnDoWorkEnd clears the tray on the way
 * out. While idle and unreserved, the waiter is tested for sleep at intervals.
 */
#include "agents/staff/Waiter.h"

#include "agents/ICustomer.h"
#include "agents/staff/StaffStates.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/TableManager.h"
#include "world/managers/WaiterManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

constexpr float kIdleTickSeconds = 3;
constexpr float kTurnToGuestSeconds = 0.5f;

WaiterManager& TeamOf(const Waiter& waiter) {
    const Ref<WaiterManager> team = AllRoomManager::instance->GetWaiterManager(waiter._StaffGroupID);
    return *team;
}

}  // namespace

REGISTER_BEHAVIOUR(Waiter);

void Waiter::Bind(FieldReader& field) {
    BaseStaff::Bind(field);
    field("foodOnHand", foodOnHand);
}

void Waiter::OnCreated(int index) {
    BaseStaff::OnCreated(index);
    SetCarrying(false);
}

void Waiter::OnReceiveTable(std::shared_ptr<TablePosition> tablePosition) {
    // The guest is remembered apart from the seat, so that KeepSeat can find them if the seat
    // goes.
    servingTable = std::move(tablePosition);
    servingCustomer = servingTable->customer;
    isFree = false;
}

void Waiter::OnReceiveFoodFromChef() {
    Become<StaffDoWork>();
}

Node* Waiter::CreatFood(int id, Node* parent) {
    return TableManager::CreatFood(id, parent);
}

void Waiter::LoadFood() {
    tray.Show(servingTable->CurrentFoodID, *foodOnHand, CreatFood);
}

void Waiter::SetCarrying(bool isCarrying) {
    SetWorking("IsBringFood", isCarrying);
    foodOnHand->SetActive(isCarrying);
}

void Waiter::UpdateSpeed(bool IsMultiplySkin) {
    SetSpeedRate(GameManager::instance->waiterSpeedRate * (IsMultiplySkin ? GetBuffSpeedEfficiencybySkin() : 1));
}

bool Waiter::KeepSeat() {
    // A missing chair marks a lost seat. The result may be null, and servingTable itself must not
    // be null on entry.
    if (!servingTable->chairTransform) servingTable = servingCustomer ? servingCustomer->ResolveSeat() : nullptr;
    return servingTable != nullptr;
}

void Waiter::OnDoWorkStart() {
    isFree = false;
    deltaTime = 0;
    if (!KeepSeat()) return Become<StaffMoveState>();
    LoadFood();
    SetCarrying(true);
    UpdateSpeed(true);
    WalkTo(servingTable->serverTransform->WorldPosition());
}

void Waiter::OnDoWorkExecute() {
    if (!IsFinishMoveOnNavemesh()) return;
    OnDisableMove();
    // Turns first, serves later: with frames of 0.25 seconds, two frames turn the waiter and the
    // third serves.
    if (deltaTime < kTurnToGuestSeconds) {
        if (servingCustomer) AIRotateToTarget(servingCustomer->node->WorldPosition(), false, RotationSpeed);
        deltaTime += Time::Delta();
        return;
    }
    // Checked again because the seat may have gone during the walk; without one, nothing is served
    // or paid.
    if (KeepSeat()) Serve();
    Become<StaffMoveState>();
}

void Waiter::Serve() {
    DropReputation();
    TeamOf(*this).PaymentFoodOrder(*this);
    servingTable->OnUseFood();
}

void Waiter::OnDoWorkEnd() {
    SetCarrying(false);
}

void Waiter::OnIdleStart() {
    BaseStaff::OnIdleStart();
    TeamOf(*this).OnCheckWork();
}

void Waiter::OnIdleExecute() {
    // A waiter reserved for a seat but still waiting for its dish must not doze off.
    if (!isFree) return;
    deltaTimeIdle += Time::Delta();
    if (deltaTimeIdle < kIdleTickSeconds) return;
    deltaTimeIdle = 0;
    // Drawing from 0 leaves a chance of 1 in 1000 even when the sleep chance is 0.
    TryFallAsleep(0);
}

void Waiter::OnSleepExecute() {
    // SleepOn comes first so that every frame counts towards the nap. Waking by a tap brings no
    // cash here, unlike the cleaner's.
    if (SleepOn() || WasTapped()) Become<StaffIdleState>();
}

}  // namespace velliora
