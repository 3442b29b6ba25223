/*
 * Turns HUD warnings into jumps to the place that needs attention. The sleeper link moves the
 * camera to the first sleeping employee and, on some taps, also opens the skip-sleep panel. The
 * hire links share one helper that focuses a room and then opens its staff panel.
 */
#include "ui/hud/ShortLinks.h"

#include "ui/PanelTools.h"
#include "ui/room/PanelRoomInfo.h"
#include "world/CameraMove.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIShortLinkToEmployeesSleep);
REGISTER_BEHAVIOUR(UIShortLinkToStaffHire);

namespace {
constexpr int kSleeperViewSize = 25;
constexpr int kFirstOfferTap = 2;
constexpr int kTapsPerOffer = 10;
}  // namespace

void UIShortLinkToEmployeesSleep::OnCreate() {
    node->Get<Button>()->clicked.Connect(this, &UIShortLinkToEmployeesSleep::OnGoToEmployee);
}

void UIShortLinkToEmployeesSleep::OnGoToEmployee() {
    const auto& sleepers = GameManager::instance->_EmployeeSleeping;
    // With nobody asleep, or an empty first entry, the tap does nothing and isn't counted.
    if (sleepers.empty() || !sleepers.front()) return;
    CameraMove::instance->ChangePosition(sleepers.front()->WorldPosition(), {}, kSleeperViewSize);
    ++count;
    // The count already includes this tap: taps 2, 10, 20, 30 and so on open the offer, while tap
    // 1 doesn't, since 1 % 10 is 1.
    if (count == kFirstOfferTap || count % kTapsPerOffer == 0) UIManager::instance->ShowPanelSkipSleepAds();
}

void UIShortLinkToStaffHire::Bind(FieldReader& field) {
    field("panelWarningChef", panelWarningChef);
    field("panelWarningWaiter", panelWarningWaiter);
    field("panelWarningCleaner", panelWarningCleaner);
}

void UIShortLinkToStaffHire::OnCreate() {
    panelWarningChef->clicked.Connect(this, &UIShortLinkToStaffHire::OnGoToHireChef);
    panelWarningWaiter->clicked.Connect(this, &UIShortLinkToStaffHire::OnGoToHireWaiter);
    panelWarningCleaner->clicked.Connect(this, &UIShortLinkToStaffHire::OnGoToHireCleaner);
}

void UIShortLinkToStaffHire::OnGoToHireCleaner() {
    ShowPanelRoomInfo(*GameManager::instance->CleanRoom);
}

void UIShortLinkToStaffHire::OnGoToHireChef() {
    ShowPanelRoomInfo(*GameManager::instance->KitchenRoom);
}

void UIShortLinkToStaffHire::OnGoToHireWaiter() {
    // Of the small-table rooms the first one stands for the rest; front() needs the list to hold
    // at least one.
    ShowPanelRoomInfo(*GameManager::instance->SmallTablesRoom.front());
}

void UIShortLinkToStaffHire::ShowPanelRoomInfo(IRoomController& room) {
    PanelRoomInfo::FocusRoom(room);
    UIManager::instance->ShowPanelRoomInfo_Staff(&room);
}

}  // namespace velliora
