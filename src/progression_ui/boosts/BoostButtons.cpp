/*
 * Drives two HUD widgets by polling the player's boosts on each step, so neither has to be told
 * when a boost starts or ends. The first swaps between a running and an idle look; the second runs
 * two timers, one for the gap before an offer and one for how long it stays.
 */
#include "progression_ui/boosts/BoostButtons.h"

#include "engine/animation/Animator.h"
#include "progression/boosts/AdBoostManager.h"
#include "ui/PanelTools.h"
#include "world/CustomTimeManager.h"

namespace velliora {

namespace {
constexpr float kOfferGapSeconds = 90;
constexpr float kOfferSeconds = 20;
}  // namespace

REGISTER_BEHAVIOUR(UIButtonAdBoost);
REGISTER_BEHAVIOUR(UIAdBoostSpeedInfo);
REGISTER_BEHAVIOUR(AdBootsData);

void UIButtonAdBoost::Bind(FieldReader& field) {
    field.Optional("btnShow", btnShow);
    field("objBoostActive", objBoostActive);
    field("objBoostDisactive", objBoostDisactive);
    field("txtBoostTime", txtBoostTime);
    field("adsBoostX2Notify", adsBoostX2Notify);
}

void UIButtonAdBoost::OnCreate() {
    if (btnShow) btnShow->clicked.Connect(this, &UIButtonAdBoost::OnShowPanelAdBoost);
}

void UIButtonAdBoost::OnShowPanelAdBoost() {
    UIManager::instance->ShowPanelAdBoost();
}

void UIButtonAdBoost::Step() {
    const AdBoostManager& boosts = ProfileManager::PlayerData().GetAdBoostManager();
    const bool isRunning = boosts.IsBoostFinanceActive();
    objBoostActive->SetActive(isRunning);
    objBoostDisactive->SetActive(!isRunning);
    adsBoostX2Notify->SetActive(!isRunning);
    if (isRunning) txtBoostTime->SetText(boosts.FinanceRemainTimeToString());
}

void UIAdBoostSpeedInfo::Bind(FieldReader& field) {
    field("button", button);
}

void UIAdBoostSpeedInfo::Step() {
    const PlayerData& player = ProfileManager::PlayerData();
    // Counts real seconds, so that game speed does not stretch the gap, but only while game time
    // moves. The count runs on past 90 while the restaurant is left or a boost runs, so a due
    // offer appears as soon as both allow it.
    if (Time::Delta() > 0) deltaTime_Off += Time::UnscaledDelta();
    const bool isShow = deltaTime_Off >= kOfferGapSeconds && !player.timeManager->IsOffRestaurant() &&
                        !player.adBoostManager->IsBoostSpeedActive();
    button->SetBool("IsShow", isShow);
    deltaTime_Show = isShow ? deltaTime_Show + Time::UnscaledDelta() : 0;
    // After 20 seconds on show the gap starts over; the next step then finds `isShow` false, which
    // hides the offer and clears `deltaTime_Show`.
    if (deltaTime_Show >= kOfferSeconds) deltaTime_Off = 0;
}

}  // namespace velliora
