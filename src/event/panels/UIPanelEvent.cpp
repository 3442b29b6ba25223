/*
 * Drives the event's panel from three sources: the event manager for status and missions, the card
 * manager for the card, and the result panel for the mission rows. Creation publishes the panel
 * through its static instance and connects the buttons; the first frame then builds rows and card,
 * while showing the panel refreshes the card alone. A claim passes through the event manager, the
 * game manager and the profile before the reward is displayed.
 */
#include "event/panels/UIPanelEvent.h"

#include "event/ChristmasEventManager.h"
#include "event/panels/EventTexts.h"
#include "event/panels/UIEventResultPanel.h"
#include "progression/cards/CardManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIEventCardPanel);
REGISTER_BEHAVIOUR(UIPanelEvent);

void UIEventCardPanel::Bind(FieldReader& field) {
    field("txtCardNameTitle", txtCardNameTitle);
    field("txtCardNameDescri", txtCardNameDescri);
    field("txtImpact", txtImpact);
    field("icon", icon);
    field.Required("cardCharactorID", cardCharactorID);
}

void UIEventCardPanel::LoadDataToUI() {
    // The result is dereferenced unchecked, so the bound ID has to belong to a card that the
    // manager knows.
    const CardInfo& card = *ProfileManager::PlayerData().cardManager->GetCharacterCardById(cardCharactorID);
    icon->SetSprite(card.sprOn);
    txtCardNameTitle->SetText(card.GetName());
    txtCardNameDescri->SetText(card.GetName());
    txtImpact->SetText(
        FormatText("{0} BUFF VALUE: <color=#4CE64A>+{1}%</color>", ToUpper(card.GetDes()), card.ValueAt(1)));
}

void UIPanelEvent::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("txtTitleTime", txtTitleTime);
    field("txtTimeRemainFinish", txtTimeRemainFinish);
    field("btnClose", btnClose);
    field("btnTravel", btnTravel);
    field("eventCardPanel", eventCardPanel);
    field("eventResultPanel", eventResultPanel);
    field("uiCustomerPack", uiCustomerPack);
    field("objPoster", objPoster);
}

void UIPanelEvent::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    btnTravel->clicked.Connect(this, &UIPanelEvent::OnTravel);
    btnClose->clicked.Connect(this, &UIPanelEvent::OnClose);
}

void UIPanelEvent::OnShown() {
    eventCardPanel->LoadDataToUI();
}

void UIPanelEvent::OnFirstFrame() {
    SettingPanel();
}

void UIPanelEvent::SettingPanel() {
    eventResultPanel->SettingUI();
    eventCardPanel->LoadDataToUI();
}

void UIPanelEvent::Step() {
    // The state is polled at each step, so the widgets follow the event's start and end without
    // being notified.
    const ChristmasEventManager& event = ChristmasEvent();
    const bool isRunning = event.IsHasEvent();
    const bool isAhead = event.IsInCommingEvent();
    txtTitleTime->SetText(EventTitle(event));
    if (isAhead) txtTimeRemainFinish->SetText(EventCountdown(event));
    SetShown(uiCustomerPack, isRunning);
    SetShown(objPoster, !isRunning);
    SetShown(btnTravel, isAhead);
    btnTravel->SetInteractable(isRunning && !event.IsPlayingEvent());
}

void UIPanelEvent::OnClaim(int missionID) {
    // This is looked up before the claim and without a check, so missionID must name a mission in
    // the current event data.
    const MissionTarget& mission = *ChristmasEvent().GetEventData().GetMissionByID(missionID);
    ChristmasEvent().OnClaimEvent(missionID);
    GameManager::instance->OnCollectReward(mission.reward, false);
    // The claim is stored already, so its reward must not wait for the next save.
    ProfileManager::PlayerData().SaveData();
    // Display and tracking come last, when the reward is already paid and saved.
    UIManager::instance->ShowUIPanelReward({mission.reward}, false);
    TovelAnalyticsManager::instance->TrackMissionChristmas(mission.checkPoint);
}

void UIPanelEvent::OnTravel() {
    GameManager::instance->LoadScene(ChristmasEvent().GetRequireMapLevel());
}

void UIPanelEvent::OnClose() {
    UIManager::instance->CloseEventPanel();
}

}  // namespace velliora
