/*
 * Runs the room popup with its upgrade, staff and profit tabs. Setup takes the room, picks the
 * first tab and starts CheckTutorial, which may block closing and point at the next thing to
 * press. The room is held in two places: the member room serves the title, the music and the
 * cleanup on hiding, while the tab handlers use GameManager's selectedRoom. FocusRoom sets the
 * latter, so it belongs before opening the panel. OnShown and OnClose also take away the banner ad
 * and bring it back.
 */
#include "ui/room/PanelRoomInfo.h"

#include "agents/staff/BaseStaffSetting.h"
#include "foundation/sound/SoundManager.h"
#include "progression/tutorials/Tutorials.h"
#include "services/ads/AdsManager.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "ui/room/UITabProfit.h"
#include "ui/room/UITabStaff.h"
#include "ui/room/UITabUpgrade.h"
#include "world/CameraMove.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelRoomInfo);

namespace {

constexpr float kViewSizeAfterClosing = 25;
constexpr int kTutorialItem = 4;

// A room gets the tab only if it has a staff setting, is neither the manager's room nor the
// conveyor room, and counts at least one staff member. The null check stands first in the
// condition because the count is read through that pointer.
bool HasStaffTab(const IRoomController& room) {
    const BaseStaffSetting* staff = room.GetStaffSetting();
    const bool canHire = room.GetRoomID() != RoomID::Manager && room.GetRoomID() != RoomID::ConveyorRoom;
    return staff && canHire && staff->GetTotalStaff() > 0;
}

IRoomController* SelectedRoom() {
    return GameManager::instance->selectedRoom;
}

}  // namespace

void PanelRoomInfo::FocusRoom(IRoomController& room) {
    GameManager::instance->selectedRoom = &room;
    CameraMove::instance->FocusRoom(*room.GetTransform());
}

void PanelRoomInfo::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnClose", btnClose);
    field("btnTabUpgrade", btnTabUpgrade);
    field("btnTabStaff", btnTabStaff);
    field("sprBtnTabs", sprBtnTabs);
    field("clrTxtBtnTabs", clrTxtBtnTabs);
    field("txtBtnTabs", txtBtnTabs);
    field("iconBtnTabs", iconBtnTabs);
    field("uiTabUpgrade", uiTabUpgrade);
    field("uiTabStaff", uiTabStaff);
    field("uiTabProfit", uiTabProfit);
    field("txtRoomName", txtRoomName);
    field("imgRoom", imgRoom);
    field("inputShield", inputShield);
}

void PanelRoomInfo::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelRoomInfo::OnClose);
    OnTap(btnTabUpgrade, SoundID::TAB_SWITCH, this, &PanelRoomInfo::OnShowTabUpgrade);
    OnTap(btnTabStaff, SoundID::TAB_SWITCH, this, &PanelRoomInfo::OnShowTabStaff);
}

void PanelRoomInfo::OnShown() {
    AdsManager::Instance->HideBannerAds();
    UIManager::instance->CoverBanner(*node->Get<Rect>());
    UIManager::instance->ShowSideButtons(false);
}

void PanelRoomInfo::OnHidden() {
    // The manager may already be gone when the panel is hidden during teardown.
    if (UIManager::instance) UIManager::instance->ShowSideButtons(true);
    // The panel can be hidden while CheckTutorial is still waiting; the shield would then be up at
    // the next opening.
    inputShield->SetActive(false);
    // However the panel goes, no preview of an item that is not bought may stay behind.
    if (room) room->TurnOffSelectedEffectItem();
}

void PanelRoomInfo::Setup(IRoomController* roomManager, bool IsShowUpgradeFirst) {
    // Has to come first, since the rest of Setup and later OnHidden read the room from here.
    room = roomManager;
    AdPayment::ShowInterstitial();
    SoundManager::instance->PlaySubMusic(room->GetRoomID());
    SetShown(btnTabStaff, HasStaffTab(*room));
    txtRoomName->SetText(ToUpper(GameText::RoomIDToString(room->GetRoomID())));
    imgRoom->SetSprite(room->GetSpriteItem(0));
    if (IsShowUpgradeFirst) {
        OnShowTabUpgrade();
    } else {
        OnShowTabStaff();
    }
    // An earlier HireStaff tutorial may have left the upgrade tab disabled. Both are enabled
    // before CheckTutorial starts, so that it has the last word.
    btnTabUpgrade->SetInteractable(true);
    btnTabStaff->SetInteractable(true);
    Start(CheckTutorial());
}

// The tab values serve as indices, so the buttons, texts and icons must all be listed in that
// order. The sprites and colours are indexed by the flag instead: 0 for the tab at rest, 1 for the
// selected one.
void PanelRoomInfo::SelectTab(Tab tab) {
    const std::array<Button*, 2> buttons{btnTabUpgrade, btnTabStaff};
    for (const Tab each : {kUpgradeTab, kStaffTab}) {
        const bool isSelected = each == tab;
        buttons[each]->node->Get<Image>()->SetSprite(sprBtnTabs[isSelected]);
        txtBtnTabs[each]->SetColor(clrTxtBtnTabs[isSelected]);
        iconBtnTabs[each]->SetColor(clrTxtBtnTabs[isSelected]);
    }
    SetShown(uiTabUpgrade, tab == kUpgradeTab);
    SetShown(uiTabStaff, tab == kStaffTab);
}

void PanelRoomInfo::OnShowTabUpgrade() {
    Log::Info("OnShowTabUpgrade");
    SelectTab(kUpgradeTab);
    uiTabUpgrade->Setup();
    SetupTabProfit();
    // The tab opens with its first item previewed in the room.
    if (SelectedRoom()) SelectedRoom()->TurnOnSelectedEffectItem(0);
}

void PanelRoomInfo::OnShowTabStaff() {
    // The preview belongs to the upgrade tab, so it is taken down before the staff tab appears.
    if (SelectedRoom()) SelectedRoom()->TurnOffSelectedEffectItem();
    SelectTab(kStaffTab);
    uiTabStaff->Setup();
    SetupTabProfit();
}

// One index drives both sides, the preview in the room and the details in the tab, so they have to
// count the items alike. During the table tutorial the hint then moves on to the upgrade button.
void PanelRoomInfo::OnShowInfoItem(int index) {
    if (!SelectedRoom()) return;
    SelectedRoom()->TurnOnSelectedEffectItem(index);
    uiTabUpgrade->OnShowInfoItem(index);
    if (TutorialHints::IsAt(TutorialStepID::UpgradeTable)) TutorialHints::PointAt(*uiTabUpgrade->btnUpgrade);
}

void PanelRoomInfo::SetupTabProfit() {
    uiTabProfit->Setup();
}

// Ordinary upgrades pass through here without effect. At the tutorial step, the tutorial is
// finished first, then closing is allowed again and the hint moves to the close button.
void PanelRoomInfo::OnPressUpgradeButton() {
    if (!TutorialHints::IsAt(TutorialStepID::UpgradeTable)) return;
    Tutorials::instance->FinishTutorial();
    OnShowTutClosePanel();
}

void PanelRoomInfo::OnShowTutClosePanel() {
    isBlockClose = false;
    TutorialHints::MoveTo(*btnClose->node);
}

// The shield takes all taps during the opening pause, so nothing can be pressed before the hint is
// in place. The step is read only after the pause. Both steps block closing until
// OnShowTutClosePanel lifts it; hiring also disables the upgrade tab, leaving the staff tab as the
// way on.
Routine PanelRoomInfo::CheckTutorial() {
    if (!TutorialHints::IsShown()) co_return;
    Tutorials::instance->OffBlocker();
    inputShield->SetActive(true);
    co_await Seconds(TutorialHints::kOpeningSeconds);
    inputShield->SetActive(false);

    if (TutorialHints::IsAt(TutorialStepID::HireStaff)) {
        isBlockClose = true;
        btnTabUpgrade->SetInteractable(false);
        TutorialHints::PointAt(*btnTabStaff);
    } else if (TutorialHints::IsAt(TutorialStepID::UpgradeTable)) {
        isBlockClose = true;
        TutorialHints::PointAt(*uiTabUpgrade->rootUIItem->Child(kTutorialItem)->Get<Button>());
    }
}

// While a tutorial holds the panel, a tap on the close button does nothing at all. Otherwise what
// Setup and OnShown changed is put back: the room's music stops and the banner returns, though
// only if AdsManager finds the moment good.
void PanelRoomInfo::OnClose() {
    if (isBlockClose) return;
    SoundManager::instance->StopSubMusic();
    CameraMove::instance->ZoomInCamera(kViewSizeAfterClosing);
    if (Tutorials::instance) Tutorials::instance->OnCloseTutorial();
    UIManager::instance->ClosePanelRoomInfo();
    if (AdsManager::Instance->IsGoodToShowBannerAds()) AdsManager::Instance->ShowBannerAds();
}

}  // namespace velliora
