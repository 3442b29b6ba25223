#pragma once

#include "agents/staff/SleepyStaff.h"

namespace velliora {

class Dust;

/// Walks to a dust spot and wipes it. It is free again as soon as it turns back, and never leaves a spot half done.
class Cleaner : public SleepyStaff {
public:
    Cleaner() : SleepyStaff(0) {}

    void OnSetupCleanDust(Dust& dust);

    void ForceOutRestaurant(bool isImmediately) override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnMoveStart() override;
    void OnMoveExecute() override;
    void OnDoWorkStart() override;
    void OnDoWorkExecute() override;
    void OnSleepExecute() override;

private:
    void FinishSpot();
    void LeaveIfClosed();
    void PayForWakingUp();
    void UpdateSpeed();

    Ref<Dust> dustTarget;
    float cleanTime = 0;
    float current_TimeDoWork = 0;
    bool IsCleaning = false;
};

}  // namespace velliora
