/*
 * Keeps the cooking move going whenever the worker is at its post, and ends it on leaving.
 */
#include "agents/staff/Chef_Conveyor.h"

#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(Chef_Conveyor);

void Chef_Conveyor::OnCreated(int index) {
    BaseStaff::OnCreated(index);
    // isFree is already false here if the base call found the restaurant closed, so no cooking
    // starts.
    SetWorking("IsCook", isFree);
}

void Chef_Conveyor::OnShown() {
    Animate("IsCook", true);
}

void Chef_Conveyor::OnFirstFrame() {
    StayAwayIfClosed();
    LeaveAtClosingTime();
}

void Chef_Conveyor::ForceOutRestaurant(bool isImmediately) {
    BaseStaff::ForceOutRestaurant(isImmediately);
    SetWorking("IsCook", false);
}

void Chef_Conveyor::OnIdleStart() {
    BaseStaff::OnIdleStart();
    SetWorking("IsCook", true);
}

}  // namespace velliora
