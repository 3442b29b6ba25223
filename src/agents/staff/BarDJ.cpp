/*
 * Applies the closing rules and the outfit on the first frame.
 */
#include "agents/staff/BarDJ.h"

#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(BarDJ);

void BarDJ::OnFirstFrame() {
    StayAwayIfClosed();
    LeaveAtClosingTime();
    UpdateStaffSkin();
}

}  // namespace velliora
