/*
 * Times an order by the ring alone: StartOrder sets it, and IsCompletedOrder has to be polled,
 * since the poll that finds it finished also hides it and frees the receptionist.
 */
#include "agents/staff/LobbyReception.h"

#include "agents/TimeFill.h"
#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(LobbyReception);

void LobbyReception::StartOrder(float time) {
    Trigger("IsTalk");
    isFree = false;
    CalculateWorkEfficiencyBySkin(time);
    timeIndicator->InitTime(time);
}

bool LobbyReception::IsCompletedOrder() {
    if (!timeIndicator->IsFinish()) return false;
    timeIndicator->Hide();
    isFree = true;
    return true;
}

}  // namespace velliora
