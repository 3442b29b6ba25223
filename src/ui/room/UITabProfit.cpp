/*
 * Reads the director's selected room and turns it into four totals, hiding each group that has
 * nothing to say for that room. Nothing is kept between calls, so Setup has to run again after a
 * hire or an upgrade.
 */
#include "ui/room/UITabProfit.h"

#include "agents/staff/BaseStaffSetting.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UITabProfit);

void UITabProfit::Bind(FieldReader& field) {
    field("grMoney", grMoney);
    field("grTime", grTime);
    field("grEnergy", grEnergy);
    field("grMember", grMember);
    field("txtTotalMoney", txtTotalMoney);
    field("txtTimeService", txtTimeService);
    field("txtEnergy", txtEnergy);
    field("txtTotalStaff", txtTotalStaff);
}

// A power room shows only the energy it earns; other rooms show the energy they need, and only
// when that is above zero.
void UITabProfit::Setup() {
    const IRoomController* room = GameManager::instance->selectedRoom;
    if (!room) return;
    const bool isPower = room->GetRoomID() == RoomID::Power;
    const int energy = isPower ? room->GetTotalEnergyEarn() : room->GetTotalEnergyRequireCurrent();
    const BaseStaffSetting* staff = room->GetStaffSetting();

    grMoney->SetActive(!isPower && room->GetTotalMoneyEarn() > 0);
    grTime->SetActive(!isPower && room->GetTimeServiceCurrent() > 0);
    grEnergy->SetActive(isPower || energy > 0);
    grMember->SetActive(!isPower && staff);
    // Texts are written even for hidden groups; only the staff count needs a guard, because a room
    // may have no staff setting.
    txtTotalMoney->SetText(ToText(room->GetTotalMoneyEarn()));
    txtTimeService->SetText(FormatFixed(room->GetTimeServiceCurrent(), 2) + "s");
    txtEnergy->SetText(ToText(energy));
    if (staff) txtTotalStaff->SetText(ToText(staff->GetTotalStaffCurrent()));
}

}  // namespace velliora
