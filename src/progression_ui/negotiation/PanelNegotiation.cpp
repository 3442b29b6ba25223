/*
 * Puts one contract offer before the player and sees it signed or refused. OnShown clears the last
 * offer and fetches a new one, and Step keeps the buttons current and counts the time. Cash, ad
 * and ticket all end in Sign, which records the contract, tells the manager's room and closes the
 * panel. While the tutorial lasts, only the cash path gets through.
 */
#include "progression_ui/negotiation/PanelNegotiation.h"

#include "progression/boosts/BoostTime.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/tutorials/Tutorials.h"
#include "services/ads/WatchVideoRewardType.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "world/director/GameManager.h"
#include "world/managers/ManagerRoom.h"

namespace velliora {

namespace {

// An offer left unanswered this long is refused through OnDeny.
constexpr float kPatienceSeconds = 60;

NegotiationManager& Contracts() {
    return ProfileManager::PlayerData().GetNegotiationManager();
}

bool IsTutorial() {
    return !Contracts().IsPassTutorial;
}

}  // namespace

REGISTER_BEHAVIOUR(PanelNegotiation);

void PanelNegotiation::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("txtName", txtName);
    field("txtJob", txtJob);
    field("txtCost", txtCost);
    field("txtCost2", txtCost2);
    field("txtTime", txtTime);
    field("txtEarn", txtEarn);
    field("imgIcon", imgIcon);
    field("btnDeny", btnDeny);
    field("btnAccept", btnAccept);
    field("btnAcceptAds", btnAcceptAds);
    field("btnAcceptTicket", btnAcceptTicket);
}

void PanelNegotiation::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnDeny, SoundID::BUTTON_CLICK, this, &PanelNegotiation::OnDeny);
    OnTap(btnAccept, SoundID::BUTTON_CLICK, this, &PanelNegotiation::OnAccept);
    OnTap(btnAcceptAds, SoundID::BUTTON_CLICK, this, &PanelNegotiation::OnAcceptAds);
    OnTap(btnAcceptTicket, SoundID::BUTTON_CLICK, this, &PanelNegotiation::OnAcceptTicket);
}

void PanelNegotiation::OnShown() {
    // The panel keeps its members between showings, so the signed flag, the clock and the old
    // offer are cleared before a new one is fetched.
    IsActive = false;
    timeShow = 0;
    currentNegotiation.reset();
    const NegotiationID* offer =
        IsTutorial() ? Contracts().GetNegotiationTutorial() : GameManager::instance->CreatNegotiation();
    // The offer stays empty here; outside the tutorial, the next Step then closes the panel
    // through OnDeny.
    if (!offer) return;
    ShowOffer(*offer);
    SetShown(btnAcceptTicket, !IsTutorial() && AdPayment::HasTicket());
    btnDeny->SetInteractable(!IsTutorial());
    if (IsTutorial() && Tutorials::instance) {
        Tutorials::instance->IsShow = true;
        TutorialHints::MoveTo(*btnAccept->node);
    }
}

void PanelNegotiation::ShowOffer(const NegotiationID& offer) {
    // Kept as a copy, so the panel does not depend on how long the source of the offer lives.
    currentNegotiation = offer;
    txtName->SetText(offer.name);
    txtJob->SetText(offer.GetJob());
    txtCost->SetText(BigNumber(offer.cost).IntToString());
    txtCost2->SetText(txtCost->GetText());
    txtTime->SetText(TimeToString(static_cast<float>(offer.time)));
    txtEarn->SetText(BigNumber(offer.earn).IntToString());
    imgIcon->SetSprite(offer.icon);
}

std::string PanelNegotiation::TimeToString(float time) {
    return ShortBoostTime(time, 1);
}

bool PanelNegotiation::IsAffordable() const {
    // False without an offer, which is why OnAccept may read the cost once this has passed.
    return currentNegotiation && GameManager::instance->IsEnoughCash(static_cast<float>(currentNegotiation->cost));
}

void PanelNegotiation::Step() {
    btnAccept->SetInteractable(IsAffordable());
    btnAcceptAds->SetInteractable(AdPayment::IsAdLoaded());
    timeShow += Time::Delta();
    if (timeShow >= kPatienceSeconds || !currentNegotiation) OnDeny();
}

void PanelNegotiation::OnDeny() {
    // The tutorial offer cannot be refused, so the timeout in Step has no effect on it either.
    if (IsTutorial()) return;
    ManagerRoom::instance->OnFinishNegotiation();
    OnClose();
}

void PanelNegotiation::OnAccept() {
    // Checked again at the tap: IsActive stops a second payment for an offer that is already
    // signed.
    if (IsActive || !IsAffordable()) return;
    // From here on IsTutorial is false, so later offers come from the game manager and can be
    // refused.
    Contracts().IsPassTutorial = true;
    if (TutorialHints::IsShown()) Tutorials::instance->OnCloseTutorial();
    GameManager::instance->ConsumeCash(static_cast<float>(currentNegotiation->cost));
    Sign();
}

void PanelNegotiation::OnAcceptAds() {
    if (IsTutorial()) return;
    AdPayment::ByAd(WatchVideoRewardType::FreeNegotiation, {nullptr, this, [this] { OnAcceptAdsSuccess(); }});
}

void PanelNegotiation::OnAcceptAdsSuccess() {
    // The offer may have been signed by other means or cleared while the ad ran.
    if (!IsActive && currentNegotiation) Sign();
}

void PanelNegotiation::OnAcceptTicket() {
    // Tested before the ticket is asked for, so none is spent on an offer that is missing or
    // already signed.
    if (!IsActive && currentNegotiation && !IsTutorial()) AdPayment::ByTicket({[this] { Sign(); }});
}

void PanelNegotiation::Sign() {
    // Needs an offer in place, which the callers check. The flag goes up first, so no other path
    // can sign the same offer again.
    IsActive = true;
    Contracts().ActiveNegotiation(*currentNegotiation);
    ManagerRoom::instance->OnAcceptNegotiation();
    OnClose();
}

void PanelNegotiation::OnClose() {
    // Signing and refusing both pass through here, so this stops in either case.
    GameManager::instance->StopAssitantFamousCustomerTaking();
    UIManager::instance->ClosePanelNegotiation();
}

}  // namespace velliora
