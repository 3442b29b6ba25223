#pragma once

#include "agents/staff/BaseStaff.h"

namespace velliora {

/// Potters about the office, and sits down with the assistants who come to negotiate.
class ManagerStaff : public BaseStaff {
public:
    void OnNegotiationWithFamousPeople();
    void OnEnableTalk();
    void OnFinishNegotiation();

    void ForceOutRestaurant(bool isImmediately) override;
    void OnMoveStart() override;
    void OnIdleStart() override;
    void OnIdleExecute() override;
    void OnNegotiateStart() override;
    void OnNegotiateExecute() override;

    void OnFirstFrame() override;

private:
    void GetUp();
    void ChooseNextSpot();

    Ref<Node> targetMove;
    bool isTargetChair = false;
    float idleTime = 0;
    float deltaTime = 0;
    // The last first choices, which are not made twice running.
    int indexChair = -1;
    int indexMove = -1;
};

}  // namespace velliora
