/*
 * Drives a cleaner through the shared staff states. OnSetupCleanDust stores a spot and enters
 * StaffDoWork, whose hooks walk to the dust, wipe it against a timer and end in FinishSpot. From
 * there the cleaner sleeps or enters StaffMoveState, where it is free and asks CleanManager for
 * work again. The flag isFree ties this together: it is false from the assignment until the next
 * move starts.
 */
#include "agents/staff/Cleaner.h"

#include "agents/Surroundings.h"
#include "agents/TimeFill.h"
#include "agents/staff/StaffStates.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "ui/UIManager.h"
#include "world/director/GameManager.h"
#include "world/managers/CleanManager.h"
#include "world/managers/Dust.h"
#include "world/rooms/IRoomController.h"

namespace velliora {
namespace {

/// A cleaner stops this far short of the dust, so that it lies under the mop.
constexpr float kMopReach = 1;

}  // namespace

REGISTER_BEHAVIOUR(Cleaner);

void Cleaner::OnSetupCleanDust(Dust& dust) {
    // The target is stored before the state change because OnDoWorkStart reads it.
    dustTarget = &dust;
    isFree = false;
    Become<StaffDoWork>();
}

void Cleaner::OnDoWorkStart() {
    IsCleaning = false;
    current_TimeDoWork = 0;
    // Fixed here for the whole spot, since the ring and the finish test in OnDoWorkExecute must
    // share one duration.
    cleanTime = CleanManager::instance->GetCleanTime();
    CalculateWorkEfficiencyBySkin(cleanTime);
    SetStoppingDistance(kMopReach);
    WalkTo(Flat(dustTarget->GetDustPoint()) + kUp * node->WorldPosition().y);
}

void Cleaner::OnDoWorkExecute() {
    if (IsCleaning) {
        // This clock, not the ring, decides when the spot is done.
        current_TimeDoWork += Time::Delta();
        if (current_TimeDoWork >= cleanTime) FinishSpot();
    } else if (IsFinishMoveOnNavemesh()) {
        OnDisableMove();
        timeIndicator->InitTime(cleanTime);
        SetWorking("IsWipe", IsCleaning = true);
    }
}

void Cleaner::FinishSpot() {
    SetWorking("IsWipe", IsCleaning = false);
    timeIndicator->Hide();
    // Reputation, payment and the change of state follow even when the target is null.
    if (dustTarget) dustTarget->OnFinishClean();
    dustTarget = nullptr;
    DropReputation();
    CleanManager::instance->Payment(*this);
    if (!TryFallAsleep(1)) Become<StaffMoveState>();
}

void Cleaner::OnMoveStart() {
    BaseStaff::OnMoveStart();
    // Must precede OnCheckWork: that call can lead to OnSetupCleanDust, whose false would
    // otherwise be overwritten.
    isFree = true;
    // This may send it straight on to the next spot, which it then walks right up to.
    CleanManager::instance->OnCheckWork();
    SetStoppingDistance(0);
    UpdateSpeed();
}

void Cleaner::UpdateSpeed() {
    SetSpeedRate(GameManager::instance->cleanerSpeedRate * GetBuffSpeedEfficiencybySkin());
}

void Cleaner::OnMoveExecute() {
    BaseStaff::OnMoveExecute();
    LeaveIfClosed();
}

void Cleaner::OnIdleStart() {
    BaseStaff::OnIdleStart();
    CleanManager::instance->OnCheckWork();
}

void Cleaner::OnIdleExecute() {
    LeaveIfClosed();
}

void Cleaner::LeaveIfClosed() {
    if (isFree && IsRestaurantClosed()) ForceOutRestaurant(false);
}

void Cleaner::ForceOutRestaurant(bool isImmediately) {
    // A request during work is dropped, not queued. LeaveIfClosed makes it again once the cleaner
    // is free.
    if (!m_StateMachine.isInState(StaffDoWork::Instance())) BaseStaff::ForceOutRestaurant(isImmediately);
}

void Cleaner::OnSleepExecute() {
    // Asked once and kept, because WasTapped also spends the press. Only a tap pays; a nap that
    // runs out does not.
    const bool isTapped = WasTapped();
    if (isTapped) PayForWakingUp();
    if (isTapped || SleepOn()) Become<StaffMoveState>();
}

void Cleaner::PayForWakingUp() {
    GameManager& director = *GameManager::instance;
    const float amount = CleanManager::instance->roomController->GetTotalMoneyEarn() * director.GetTotalIncomeRate();
    director.AddCash(amount);
    director.SpawnCashFx(*node);
    if (UIManager::instance) UIManager::instance->CreatUIMoneyEff(amount, node);
}

}  // namespace velliora
