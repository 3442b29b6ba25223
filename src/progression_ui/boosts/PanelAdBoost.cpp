/*
 * Offers time on two boosts, by ad or by ticket, and keeps its buttons and gauges current by
 * reading the boost manager again on every step. Each purchase hands AdPayment a static callback
 * that adds the time; the callback redraws nothing, as the next Step picks up the change. Until
 * the tutorial is passed, the income boost has just its free button, which a delayed routine
 * points at.
 */
#include "progression_ui/boosts/PanelAdBoost.h"

#include "engine/ui/Slider.h"
#include "progression/boosts/AdBoostManager.h"
#include "services/ads/WatchVideoRewardType.h"
#include "shop/OfferData.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"

namespace velliora {

namespace {

AdBoostManager& Boosts() {
    return ProfileManager::PlayerData().GetAdBoostManager();
}

/// A player who holds a ticket is offered that in place of the ad.
void OfferTime(Button* byAd, Button* byTicket, bool isForSale) {
    // At most one of the two buttons shows, and neither while the time is not for sale.
    SetShown(byAd, isForSale && !AdPayment::HasTicket());
    SetShown(byTicket, isForSale && AdPayment::HasTicket());
}

}  // namespace

REGISTER_BEHAVIOUR(PanelAdBoost);

void PanelAdBoost::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnAdsBoost", btnAdsBoost);
    field("btnAdsBoostTicket", btnAdsBoostTicket);
    field("btnAdsBoostFree", btnAdsBoostFree);
    field("btnClose", btnClose);
    field("btnGoToShopPage", btnGoToShopPage);
    field("btnAdsBoost_Reputation", btnAdsBoost_Reputation);
    field("btnAdsBoostTicket_Reputation", btnAdsBoostTicket_Reputation);
    field("txtRemainTime", finance.label);
    field("sliderRemainTime", finance.slider);
    field("txtRemainTime_Reputation", reputation.label);
    field("sliderRemainTime_Reputation", reputation.slider);
}

void PanelAdBoost::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnAdsBoost, SoundID::BUTTON_CLICK, this, &PanelAdBoost::WatchVideo);
    OnTap(btnAdsBoostTicket, SoundID::BUTTON_CLICK, this, &PanelAdBoost::UseTicket);
    OnTap(btnAdsBoostFree, SoundID::BUTTON_CLICK, this, &PanelAdBoost::ActiveFreeTutorial);
    OnTap(btnAdsBoost_Reputation, SoundID::BUTTON_CLICK, this, &PanelAdBoost::WatchVideo_Reputation);
    OnTap(btnAdsBoostTicket_Reputation, SoundID::BUTTON_CLICK, this, &PanelAdBoost::UseTicket_Reputation);
    OnTap(btnGoToShopPage, SoundID::BUTTON_CLICK, this, &PanelAdBoost::OpenShop);
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelAdBoost::OnClose);
}

void PanelAdBoost::OnShown() {
    // Brings buttons and gauges up to date at once, so that the panel does not open on what it
    // last showed.
    Step();
    if (!Boosts().IsPassTutorial) Start(ICheckShowTut());
}

Routine PanelAdBoost::ICheckShowTut() {
    co_await Seconds(TutorialHints::kOpeningSeconds);
    // The tutorial's step is read after the wait, so the hint depends on where the tutorial stands
    // by then.
    if (TutorialHints::IsAt(TutorialStepID::AdBoost)) TutorialHints::PointAt(*btnAdsBoostFree);
}

void PanelAdBoost::Step() {
    const AdBoostManager& boosts = Boosts();
    SetShown(btnAdsBoostFree, !boosts.IsPassTutorial);
    // The paid pair waits for the tutorial, so it never shows beside the free button; the
    // reputation pair below does not wait. Either pair goes once its own boost is full.
    OfferTime(btnAdsBoost, btnAdsBoostTicket, boosts.IsPassTutorial && !boosts.IsFullBoostFinance());
    OfferTime(btnAdsBoost_Reputation, btnAdsBoostTicket_Reputation, !boosts.IsFullBoostReputation());
    finance.Show(boosts.remainBoostSeconds, boosts.FinanceRemainTimeToString2());
    reputation.Show(boosts.remainBoostSeconds_Reputation, boosts.ReputationRemainTimeToString());
}

void PanelAdBoost::WatchVideo() {
    AdPayment::ByAd(WatchVideoRewardType::X2_Profit, {BoostingMark});
}

// Shared by the ad and the ticket. It is static and touches only the player's data, so it needs no
// panel to run on.
void PanelAdBoost::BoostingMark() {
    Boosts().AddMoreTime();
}

void PanelAdBoost::UseTicket() {
    AdPayment::ByTicket({BoostingMark});
}

void PanelAdBoost::WatchVideo_Reputation() {
    AdPayment::ByAd(WatchVideoRewardType::X2_Profit, {BoostingMark_Reputation});
}

void PanelAdBoost::BoostingMark_Reputation() {
    Boosts().AddMoreTime_Reputation();
}

void PanelAdBoost::UseTicket_Reputation() {
    AdPayment::ByTicket({BoostingMark_Reputation});
}

void PanelAdBoost::ActiveFreeTutorial() {
    Boosts().AddMoreTimeTutorial();
    // Hides the button without waiting for the next Step, which goes by `IsPassTutorial` and would
    // show it again if that were still false. The time above is given whatever the tutorial's
    // step; only closing the hint depends on it.
    SetShown(btnAdsBoostFree, false);
    if (TutorialHints::IsAt(TutorialStepID::AdBoost)) TutorialHints::FinishAndClose();
}

void PanelAdBoost::OpenShop() {
    OnClose();
    UIManager::instance->GotoShopPage(TabName::Financial);
}

void PanelAdBoost::OnClose() {
    UIManager::instance->ClosePanelAdBoost();
}

}  // namespace velliora
