/*
 * Draws one room's card for the statistics panel and leads from it to the room. The owner sets the
 * room ID first and then calls OnLoadRoomInfo, which writes the card once; nothing here refreshes
 * it afterwards.
 */
#include "ui/panels/UIRoomStatistic.h"

#include "ui/PanelTools.h"
#include "ui/room/PanelRoomInfo.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIRoomStatistic);

namespace {
constexpr int kLockedText = 88;
constexpr int kStarsText = 100;
}  // namespace

int UIRoomStatistic::StarsRequired(RoomID id) {
    const BuildDataSetting* entry = GameManager::instance->buildData.GetData(id);
    return entry ? entry->starRequire : 0;
}

void UIRoomStatistic::Bind(FieldReader& field) {
    field("txtRoomName", txtRoomName);
    field("txtRoomIncome", txtRoomIncome);
    field("txtRoomUpgradeProcess", txtRoomUpgradeProcess);
    field("imgRoom", imgRoom);
    field("fillProcessUpgrade", fillProcessUpgrade);
    field("btnGoRoom", btnGoRoom);
    field("lockRoom", lockRoom);
    field("txtLockInfo", txtLockInfo);
    field("txtRequireStar", txtRequireStar);
}

void UIRoomStatistic::OnCreate() {
    OnTap(btnGoRoom, SoundID::BUTTON_CLICK, this, &UIRoomStatistic::GoToRoom);
}

void UIRoomStatistic::OnLoadRoomInfo() {
    const IRoomController& room = *GameManager::instance->GetRoom(roomID);
    const bool isPower = roomID == RoomID::Power;
    // The power room never looks locked, so its button also leads to building it.
    const bool isUnlock = isPower || GameManager::instance->IsOpen(roomID);
    const float process = room.GetProcessUpgrade();
    const int stars = StarsRequired(roomID);
    const std::string name = GameText::RoomIDToString(roomID);

    txtRoomName->SetText(name);
    imgRoom->SetSprite(room.GetSpriteItem(0));
    // The power room's income is always written as 0, without asking the room for its earnings.
    txtRoomIncome->SetText(BigNumber(isPower ? 0 : room.GetTotalMoneyEarn()).ToString());
    fillProcessUpgrade->SetAmount(process);
    // Progress is a fraction: 0.5 fills half the bar and reads as 50%.
    txtRoomUpgradeProcess->SetText(ToText(Round(process * 100, 1)) + "%");
    txtLockInfo->SetText(name + " " + GameText::GetTextOr(kLockedText, "is not unlocked yet."));
    txtRequireStar->SetText(GameText::GetUpperTextByID(kStarsText) + " " + ToText(stars));
    // A locked room that has no star requirement, or no entry in the build table, shows the lock
    // without a star line.
    SetShown(txtRequireStar, !isUnlock && stars > 0);
    SetShown(lockRoom, !isUnlock);
    SetShown(btnGoRoom, isUnlock);
}

// An unbuilt room, which can only be the power room since other locked cards hide the button, goes
// to the build panel instead. For an open room FocusRoom has to come before the info panel,
// because that panel's tabs work on the selected room that it sets.
void UIRoomStatistic::GoToRoom() {
    UIManager& ui = *UIManager::instance;
    ui.ClosePanelStatistic();
    if (!GameManager::instance->IsOpen(roomID)) return ui.ShowPanelManagerBuild(roomID, 0);
    IRoomController* room = GameManager::instance->GetRoom(roomID);
    PanelRoomInfo::FocusRoom(*room);
    ui.ShowPanelRoomInfo(room);
}

}  // namespace velliora
