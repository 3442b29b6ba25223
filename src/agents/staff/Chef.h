#pragma once

#include <memory>

#include "agents/staff/SleepyStaff.h"

namespace velliora {

class Waiter;
struct ChefSinkNode;

/// Cooks one dish at a time for a waiter, and in between washes up or dozes.
class Chef : public SleepyStaff {
public:
    Chef() : SleepyStaff(kHalfRestedSeconds) {}

    void MakeFood(Waiter& waiter);

    void ForceOutRestaurant(bool isImmediately) override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnFreeTimeStart() override;
    void OnFreeTimeExecute() override;
    void OnFreeTimeEnd() override;
    void OnSleepStart() override;
    void OnSleepExecute() override;
    void OnSleepExit() override;

    Ref<Waiter> waiterOrdered;

private:
    Routine Cook(float timeMakingFood);
    bool IsDueForTutorialSleep() const;

    std::shared_ptr<ChefSinkNode> chefSinkNode;
    Quat SinkNodeAngle = kNoRotation;
    float deltaTimeIdle = 0;
    float deltaTimeWash = 0;
    bool IsWashing = false;
    bool IsShowTut = false;  ///< The wake-up lesson points at this chef.
};

}  // namespace velliora
