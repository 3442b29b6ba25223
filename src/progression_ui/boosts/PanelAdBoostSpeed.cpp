/*
 * Shows one of two views, the offer of a singer or the boost that is running, and picks it once,
 * in OnShown. Paying by ad or by ticket leads to the same static callback, which starts the boost
 * and sends the singer's car. Both ways also arrange for the panel to close, as nothing here
 * switches the view while it is open.
 */
#include "progression_ui/boosts/PanelAdBoostSpeed.h"

#include "progression/boosts/AdBoostManager.h"
#include "progression/negotiation/NegotiationConfig.h"
#include "services/ads/WatchVideoRewardType.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {

constexpr int kIsSingingText = 41;
constexpr int kWantsToSingText = 42;

AdBoostManager& Boosts() {
    return ProfileManager::PlayerData().GetAdBoostManager();
}

}  // namespace

REGISTER_BEHAVIOUR(PanelAdBoostSpeed);

void PanelAdBoostSpeed::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("grActive", grActive);
    field("grDisActive", grDisActive);
    field("txtTimeActive", txtTimeActive);
    field("txtDes1", txtDes1);
    field("txtDes2", txtDes2);
    field("imgSinger", imgSinger);
    field("btnClose", btnClose);
    field("btnAccept", btnAccept);
    field("btnDeny", btnDeny);
    field("btnAcceptTicket", btnAcceptTicket);
}

void PanelAdBoostSpeed::OnCreate() {
    UIPanel::OnCreate();
    btnClose->clicked.Connect(this, &PanelAdBoostSpeed::OnClose);
    btnDeny->clicked.Connect(this, &PanelAdBoostSpeed::OnClose);
    OnTap(btnAccept, SoundID::BUTTON_CLICK, this, &PanelAdBoostSpeed::OnX2SpeedAds);
    btnAcceptTicket->clicked.Connect(this, &PanelAdBoostSpeed::OnX2SpeedTicket);
}

void PanelAdBoostSpeed::OnShown() {
    const bool isRunning = Boosts().IsBoostSpeedActive();
    grActive->SetActive(isRunning);
    grDisActive->SetActive(!isRunning);
    SetShown(btnAcceptTicket, AdPayment::HasTicket());

    // A running boost already has its singer; otherwise one is requested for the offer. On null
    // the picture and both texts stay as they were, though the view and the ticket button are
    // already set.
    const NegotiationID* singer = isRunning ? Boosts().GetSingerActive() : Boosts().CreatSinger();
    if (!singer) return;
    imgSinger->SetSprite(singer->icon);
    // Both texts are filled whichever view is up, each as the singer's name in capitals, a space
    // and the localized phrase.
    txtDes1->SetText(ToUpper(singer->name) + " " + GameText::GetTextByID(kIsSingingText));
    txtDes2->SetText(ToUpper(singer->name) + " " + GameText::GetTextByID(kWantsToSingText));
}

void PanelAdBoostSpeed::Step() {
    // Only the time is refreshed: if the boost runs out while the panel is open, this view stays
    // until the panel is shown again.
    if (grActive->IsActive()) txtTimeActive->SetText(Boosts().X2SpeedRemainTimeToString());
}

void PanelAdBoostSpeed::OnX2SpeedAds() {
    // The reward is a static function and needs no panel; only the closing step captures `this`.
    AdPayment::ByAd(WatchVideoRewardType::X2_Speed, {OnX2SpeedAdsSuccess, this, [this] { OnClose(); }});
}

void PanelAdBoostSpeed::OnX2SpeedAdsSuccess() {
    Boosts().OnAcceptX2Speed();
    // The boost has started by now even where there is no GameManager; only the car depends on
    // one.
    if (GameManager::instance) GameManager::instance->SpawnFamousSingerCar();
}

void PanelAdBoostSpeed::OnX2SpeedTicket() {
    // When the ticket payment returns false, the panel stays open and the player can still choose
    // another way.
    if (AdPayment::ByTicket({OnX2SpeedAdsSuccess})) OnClose();
}

void PanelAdBoostSpeed::OnClose() {
    UIManager::instance->ClosePanelAdBoostX2Speed();
}

}  // namespace velliora
