/*
 * Cooks a waiter's order in a timed routine, and uses idle ticks to choose between the sink, the
 * tutorial nap and an ordinary chance of sleep. Cooking does not leave the idle state: isFree
 * alone marks the chef as busy and holds back the idle ticks meanwhile. MakeFood starts Cook,
 * which has the kitchen paid, serves the waiter and, after a breather, reports the chef free.
 * Washing ends in the move state, which brings the chef back to its post.
 */
#include "agents/staff/Chef.h"

#include "agents/Chance.h"
#include "agents/TimeFill.h"
#include "agents/staff/StaffStates.h"
#include "agents/staff/Waiter.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/tutorials/Tutorials.h"
#include "world/CustomTimeManager.h"
#include "world/director/Screen.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/ChefManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

constexpr float kStoryCookingSeconds = 2;
constexpr float kBreatherSeconds = 1;
constexpr float kIdleTickSeconds = 2;
constexpr int kSinkPercent = 10;
constexpr float kWashingSeconds = 5;

ChefManager& Kitchen() {
    return *AllRoomManager::instance->_ChefManagers;
}

bool IsScreenFreeForLesson() {
    return Tutorials::instance && !IsPopupOpen() && !IsTutorialShown() && !IsStoryRunning();
}

}  // namespace

REGISTER_BEHAVIOUR(Chef);

void Chef::ForceOutRestaurant(bool isImmediately) {
    BaseStaff::ForceOutRestaurant(isImmediately);
    // Leaving stops the Cook routine before it can tidy up after itself, so the cooking move and
    // the tools are ended here.
    SetWorking("IsCook", false);
}

void Chef::MakeFood(Waiter& waiter) {
    node->SetRotation(kNoRotation);
    isFree = false;
    waiterOrdered = &waiter;
    float seconds = IsStoryRunning() ? kStoryCookingSeconds : Kitchen().GetTimeMakeFood();
    CalculateWorkEfficiencyBySkin(seconds);
    Start(Cook(seconds));
}

Routine Chef::Cook(float timeMakingFood) {
    timeIndicator->InitTime(timeMakingFood);
    SetWorking("IsCook", true);
    co_await Seconds(timeMakingFood);

    DropReputation();
    // Reached only after the full wait, so a dish broken off midway earns nothing.
    Kitchen().Payment(*this);
    timeIndicator->Hide();
    // With no waiter left to serve, the dish has still been paid for.
    if (waiterOrdered) waiterOrdered->OnReceiveFoodFromChef();
    SetWorking("IsCook", false);
    co_await Seconds(kBreatherSeconds);

    // Set before the report, as IsEnableStartWork refuses a chef that is not free.
    isFree = true;
    Kitchen().ChefFinishWork(*this);
}

void Chef::OnIdleStart() {
    BaseStaff::OnIdleStart();
    deltaTimeIdle = 0;
}

void Chef::OnIdleExecute() {
    if (!isFree || IsStoryRunning()) return;
    deltaTimeIdle += Time::Delta();
    if (deltaTimeIdle < kIdleTickSeconds) return;
    deltaTimeIdle = 0;

    // One draw every two seconds: 10 in 100 look for a sink, and if none is empty, nothing else is
    // tried until the next tick.
    if (Chance(kSinkPercent)) {
        chefSinkNode = Kitchen().GetSinkNodeEmpty(*this);
        if (chefSinkNode) Become<ChefFreeTime>();
    } else if (IsDueForTutorialSleep()) {
        Become<BaseStaffSleep>();
    } else {
        TryFallAsleep(1);
    }
}

bool Chef::IsDueForTutorialSleep() const {
    return _StaffIndex == 0 && IsAtPost() && !IsPassTutorialSleep() &&
           ProfileManager::PlayerData().timeManager->dayInGame >= kFirstSleepyDay;
}

void Chef::OnFreeTimeStart() {
    isFree = false;
    IsWashing = false;
    deltaTimeWash = 0;
    // Read now: an upgrade may replace the sink on the way.
    SinkNodeAngle = chefSinkNode->transform->WorldRotation();
    WalkTo(chefSinkNode->transform->WorldPosition());
}

void Chef::OnFreeTimeExecute() {
    if (IsWashing) {
        deltaTimeWash += Time::Delta();
        if (deltaTimeWash >= kWashingSeconds) Become<StaffMoveState>();
    } else if (IsFinishMoveOnNavemesh()) {
        node->SetWorldRotation(SinkNodeAngle);
        OnDisableMove();
        Animate("IsWash", IsWashing = true);
    }
}

void Chef::OnFreeTimeEnd() {
    Animate("IsWash", IsWashing = false);
    // Gives the sink back, which must happen before the pointer to it is dropped.
    chefSinkNode->chef = nullptr;
    chefSinkNode = nullptr;
}

void Chef::OnSleepStart() {
    BaseStaff::OnSleepStart();
    if (ProfileManager::PlayerData().selectedWorld > kFirstWorld) PassedTutorialSleep();
}

void Chef::OnSleepExecute() {
    if (!IsShowTut && !IsPassTutorialSleep() && IsScreenFreeForLesson()) {
        IsShowTut = true;
        Tutorials::instance->ShowTutWakeupStaff();
    }
    // SleepOn stands first and so runs on each frame; while the lesson shows, enough sleep alone
    // does not wake the chef.
    const bool hasSleptEnough = SleepOn() && !IsShowTut;
    const bool isTapped = WasTapped() && !(Tutorials::instance && Tutorials::instance->IsBlockInput);
    if (hasSleptEnough || isTapped || IsSleepSkipped()) Become<StaffIdleState>();
}

// However the sleep ends, its lesson must end too, or it would gate the whole interface.
void Chef::OnSleepExit() {
    BaseStaff::OnSleepExit();
    if (!std::exchange(IsShowTut, false)) return;
    PassedTutorialSleep();
    Tutorials::instance->FinishTutorial();
    Tutorials::instance->OnCloseTutorial();
}

}  // namespace velliora
