/*
 * Draws one mission as a row with a reward, a progress bar and a claim button. InitUI ties the row
 * to a mission id and must run before progress is shown; afterwards UIEventResultPanel sends in
 * the customer count and picks one of three states. A claim is passed to UIPanelEvent by mission
 * id.
 */
#include "event/panels/UIEventCheckPoint.h"

#include <algorithm>

#include "event/ChristmasEventManager.h"
#include "event/EventStaffDataAsset.h"
#include "event/panels/UIPanelEvent.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

const std::string& PictureOf(const ItemReward& reward) {
    // A character reward shows the icon from the staff catalogue; others carry their own sprite.
    if (reward.type != ItemType::SpecialCharactor) return reward.spr;
    return ProfileManager::Config().eventStaffData->GetEventStaffById(reward.eventStaffID)->skinIcon;
}

}  // namespace

REGISTER_BEHAVIOUR(UIEventCheckPoint);

void UIEventCheckPoint::Bind(FieldReader& field) {
    field("icon", icon);
    field("txtRewardAmount", txtRewardAmount);
    field("btnClaim", btnClaim);
    field("imgBG", imgBG);
    field.Required("sprBGOn", sprBGOn);
    field.Required("sprBGOff", sprBGOff);
    field("objClaimed", objClaimed);
    field("process", process);
    field("txtProcess", txtProcess);
}

void UIEventCheckPoint::OnCreate() {
    btnClaim->clicked.Connect(this, &UIEventCheckPoint::OnClaim);
}

void UIEventCheckPoint::InitUI(int id) {
    const MissionTarget& mission = *ChristmasEvent().GetEventData().GetMissionByID(id);
    missionID = id;
    // Kept as a float so that the division in ChangeProcess does not truncate.
    target = static_cast<float>(mission.checkPoint);
    txtRewardAmount->SetText("+" + ToText(mission.reward.amount));
    icon->SetSprite(PictureOf(mission.reward));
    // As it stays once the event is closed for good, and keeps no progress.
    ChangeProcess(0);
    Normal();
}

void UIEventCheckPoint::ChangeProcess(float currentProcess) {
    process->SetAmount(currentProcess / target);
    // The text is capped at the target: 30 customers towards 20 read as 20/20.
    txtProcess->SetText(FormatText("{0}/{1}", std::min(currentProcess, target), target));
}

void UIEventCheckPoint::Claimed() {
    ShowState(true, false);
}

void UIEventCheckPoint::CanClaim() {
    ShowState(false, true);
}

void UIEventCheckPoint::Normal() {
    ShowState(false, false);
}

void UIEventCheckPoint::ShowState(bool isClaimed, bool isClaimable) {
    // A mission that is reached or claimed shows a full bar, whatever ChangeProcess set before.
    if (isClaimed || isClaimable) process->SetAmount(1);
    // Only a claimed row hides the button; an unreached one shows it but does not let it be
    // pressed.
    SetShown(btnClaim, !isClaimed);
    btnClaim->SetInteractable(isClaimable);
    SetShown(objClaimed, isClaimed);
    imgBG->SetSprite(isClaimable ? sprBGOn : sprBGOff);
}

void UIEventCheckPoint::OnClaim() {
    UIPanelEvent::instance->OnClaim(missionID);
    Claimed();
}

}  // namespace velliora
