/*
 * Shows who works in the selected room and carries a hire through the outfit panel and back.
 * OnHire marks the hire as pending and opens that panel, CheckOnHire completes it, and closing the
 * panel cancels whatever is still pending. The room is kept only if it has a staff setting, which
 * the helpers rely on.
 */
#include "ui/room/UITabStaff.h"

#include "agents/staff/BaseStaffSetting.h"
#include "progression/outfits/SkinItemData.h"
#include "progression/outfits/SkinManager.h"
#include "progression_ui/outfits/PanelSkin.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "ui/room/PanelRoomInfo.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UITabStaff);

namespace {

constexpr float kTutorialWindowSeconds = 1;

/// The outfit that a position wears, or else its kind's plain one.
std::string PortraitOf(StaffID kind, int position) {
    const SkinManager& skins = *ProfileManager::PlayerData().skinManager;
    const std::string worn = skins.GetSpriteIconFromSaver(kind, position);
    const auto catalogue = skins.GetListSkinConfigByStaffType(kind);
    return worn.empty() && !catalogue.empty() ? catalogue.front()->skinIcon : worn;
}

}  // namespace

void UITabStaff::Bind(FieldReader& field) {
    field("txtStaffName", txtStaffName);
    field("staffSlots", staffSlots);
    field("colorStaffIcons", colorStaffIcons);
    field("txtSalary", txtSalary);
    field("txtTotalSalary", txtTotalSalary);
    field("btnHire", btnHire);
    field("panelWarningChef", panelWarningChef);
}

void UITabStaff::OnCreate() {
    // Both icon lists are filled in slot order, so one index serves all three lists.
    for (int i = 0; i < std::ssize(staffSlots); ++i) {
        imgStaffIcons.push_back(staffSlots[i]->node->Find("imgStaffIcon")->Get<Image>());
        imgSwapStaffIcons.push_back(staffSlots[i]->node->Find("imgSwapStaffIcon"));
        staffSlots[i]->clicked.Connect(this, [this, i] { ShowPanelSelectSkin(i); });
    }
    OnTap(btnHire, SoundID::BUTTON_CLICK, this, &UITabStaff::OnHire);
}

// Needs a room, which Setup keeps only when it has a staff setting; callers check first.
BaseStaffSetting& UITabStaff::Staff() const {
    return *room->GetStaffSetting();
}

void UITabStaff::Setup() {
    isHiring = false;
    secondsShown = 0;
    room = GameManager::instance->selectedRoom;
    if (room && !room->GetStaffSetting()) room = nullptr;
    if (!room) return;

    totalStaff = Staff().GetTotalStaff();
    txtStaffName->SetText(ToUpper(Staff().staffData.GetName()));
    txtSalary->SetText(ToText(Staff().staffData.salaryPerStaff));
    for (int i = 0; i < std::ssize(staffSlots); ++i) {
        SetShown(staffSlots[i], i < totalStaff);
        imgStaffIcons[i]->SetSprite(PortraitOf(Staff().config->staffID, i));
    }
    ShowHired();
}

// Redraws what a hire changes. With 2 hired out of 4, slots 0 and 1 take colour 0 and a swap icon,
// slots 2 and 3 take colour 1, and the total is twice the salary.
void UITabStaff::ShowHired() {
    totalStaffCurrent = Staff().GetTotalStaffCurrent();
    for (int i = 0; i < std::ssize(staffSlots); ++i) {
        imgStaffIcons[i]->SetColor(colorStaffIcons[i >= totalStaffCurrent]);
        imgSwapStaffIcons[i]->SetActive(i < totalStaffCurrent);
    }
    txtTotalSalary->SetText(ToText(Staff().staffData.salaryPerStaff * totalStaffCurrent));
    const bool canHire = totalStaffCurrent < Staff().GetTotalStaffAvaiableHire();
    SetShown(btnHire, canHire);
    // Kitchen only: positions are still free, but no more staff can be hired for now.
    panelWarningChef->SetActive(room->GetRoomID() == RoomID::Kitchen && totalStaffCurrent < totalStaff && !canHire);
}

void UITabStaff::Step() {
    if (secondsShown >= kTutorialWindowSeconds) return;
    secondsShown += Time::Delta();
    // A quick player is back from hiring before the window is over.
    if (isShowTut || totalStaffCurrent > 0 || !TutorialHints::IsAt(TutorialStepID::HireStaff)) return;
    isShowTut = true;
    TutorialHints::PointAt(*btnHire);
}

void UITabStaff::OnHire() {
    if (!room) return;
    // The outfit panel reads both of these as it opens.
    isHiring = true;
    // Positions fill from the front, so the count is also the first free index: with 2 hired, the
    // newcomer gets position 2.
    _SelectedIndexStaff = totalStaffCurrent;
    if (UIManager::instance->ShowPanelSkin(Staff().config->staffID)) {
        PanelSkin::instance->_OnClosePopup = WhileAlive(this, [this] { OnEventPanelSkinClose(); });
    } else {
        isHiring = false;
    }
}

void UITabStaff::ShowPanelSelectSkin(int indexStaff) {
    _SelectedIndexStaff = indexStaff;
    // A free position opens nothing; filling it is left to the hire button.
    if (room && indexStaff < totalStaffCurrent) UIManager::instance->ShowPanelSkin(Staff().config->staffID);
}

void UITabStaff::CheckOnHire() {
    // Clearing the flag as it is read keeps a second call from hiring twice. A set flag also
    // implies a room, since OnHire needs one and Setup clears the flag before changing it.
    if (!std::exchange(isHiring, false)) return;
    room->OnHireStaff();
    ShowHired();
    PanelRoomInfo::instance->SetupTabProfit();
    if (isShowTut) ProfileManager::PlayerData().SaveData();
}

void UITabStaff::UpdateSkinUI(int indexStaff) {
    if (!room || indexStaff >= std::ssize(staffSlots)) return;
    imgStaffIcons[indexStaff]->SetSprite(PortraitOf(Staff().config->staffID, indexStaff));
    imgSwapStaffIcons[indexStaff]->SetActive(true);
}

void UITabStaff::OnEventPanelSkinClose() {
    // A CheckOnHire that arrives after this hires nobody.
    isHiring = false;
    if (std::exchange(isShowTut, false)) PanelRoomInfo::instance->OnShowTutClosePanel();
}

}  // namespace velliora
