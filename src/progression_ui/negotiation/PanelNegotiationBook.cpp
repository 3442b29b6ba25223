/*
 * Lists the first few running contracts, and lets the player hurry and claim them. The panel
 * builds one row per contract when shown; each row keeps only the contract's id, length and
 * profit, and asks the negotiation manager for the time left at each step. An ad or a ticket
 * forces the contract to its end, after which the row offers the claim. A claim pays out, removes
 * the contract and has CreatNew bring in the next one.
 */
#include "progression_ui/negotiation/PanelNegotiationBook.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression_ui/PopIn.h"
#include "services/ads/WatchVideoRewardType.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {

constexpr int kCompleteText = 140;
constexpr int kUnknownGuestText = 2357;

NegotiationManager& Contracts() {
    return ProfileManager::PlayerData().GetNegotiationManager();
}

AdReward FinishContract(int number) {
    // Captures the manager and the contract's number, not the row, so the reward can still be
    // delivered when the row is gone by the time an ad ends.
    return {[&contracts = Contracts(), number] { contracts.ForceDone(number); }};
}

}  // namespace

REGISTER_BEHAVIOUR(UINegotiationBookElement);
REGISTER_BEHAVIOUR(PanelNegotiationBook);

void UINegotiationBookElement::Bind(FieldReader& field) {
    field("txtName", txtName);
    field("txtProfit", txtProfit);
    field("txtProcess", txtProcess);
    field("imgIcon", imgIcon);
    field("btnSkipAds", btnSkipAds);
    field("btnClaim", btnClaim);
    field("btnSkipTicket", btnSkipTicket);
    field("processSlider", processSlider);
}

void UINegotiationBookElement::OnCreate() {
    // OnClaim plays a cash sound of its own, so this button is connected without the click sound.
    btnClaim->clicked.Connect(this, &UINegotiationBookElement::OnClaim);
    OnTap(btnSkipAds, SoundID::BUTTON_CLICK, this, &UINegotiationBookElement::SkipAds);
    btnSkipTicket->clicked.Connect(this, &UINegotiationBookElement::SkipTicket);
}

void UINegotiationBookElement::Setup(const NegotiationContract& negotiationSaver) {
    negotiationSaverID = negotiationSaver.id;
    profit = static_cast<float>(negotiationSaver.profit);
    txtProfit->SetText(BigNumber(negotiationSaver.profit).IntToString());
    // A guest who has left the catalogue keeps the layout's stand-in, and still pays.
    const NegotiationID* guest = Contracts().GetInfoByID(negotiationSaver.negotiationID);
    // A known guest's length comes from the catalogue, otherwise from the contract. At least 1,
    // because Step divides by it.
    lengthSeconds = std::max(guest ? guest->time : negotiationSaver.time, 1);
    txtName->SetText(guest ? guest->name : GameText::GetTextByID(kUnknownGuestText));
    if (guest) imgIcon->SetSprite(guest->avatar);
    // Fills in the bar, text and buttons at once, so the row never appears with the template's
    // values.
    Step();
}

void UINegotiationBookElement::Step() {
    const int secondsLeft = Contracts().GetTimeByID(negotiationSaverID);
    const bool isDone = secondsLeft <= 0;
    // With 50 of 200 seconds left, the bar stands at 0.75 and the text below reads "75%".
    processSlider->SetValue(1 - static_cast<float>(secondsLeft) / static_cast<float>(lengthSeconds));
    txtProcess->SetText(isDone ? GameText::GetTextOr(kCompleteText, "COMPLETE")
                               : ToText(ToInt(processSlider->Value() * 100)) + "%");
    // Claiming and skipping exclude each other: the claim button shows at 0 seconds left, the skip
    // buttons before that.
    SetShown(btnClaim, isDone);
    SetShown(btnSkipTicket, !isDone && AdPayment::HasTicket());
    SetShown(btnSkipAds, !isDone);
    btnSkipAds->SetInteractable(AdPayment::IsAdLoaded());
}

void UINegotiationBookElement::SkipAds() {
    AdPayment::ByAd(WatchVideoRewardType::SkipNegotiation, FinishContract(negotiationSaverID));
}

void UINegotiationBookElement::SkipAdsSuccess() {
    // Delivers the same reward as SkipAds, without playing an ad.
    FinishContract(negotiationSaverID).Deliver();
}

void UINegotiationBookElement::SkipTicket() {
    AdPayment::ByTicket(FinishContract(negotiationSaverID));
}

void UINegotiationBookElement::OnClaim() {
    PlayEffect(SoundID::CASH_COLLECT);
    GameManager::instance->AddCash(profit);
    ProfileManager::PlayerData().AddEventCashEarned(profit);
    UIManager::instance->ShowUIMoneyProfit(profit);
    // The contract must leave the list before CreatNew reads it, or the wrong contract would be
    // taken for the new one. The row destroys itself last, after its members have been used.
    Contracts().OnClaim(negotiationSaverID);
    PanelNegotiationBook::instance->CreatNew();
    node->Destroy();
}

void PanelNegotiationBook::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("containerTrans", containerTrans);
    field("objEmpty", objEmpty);
    field.Required("bookRowTemplate", bookRowTemplate);
    field("btnClose", btnClose);
    field("contentShow", contentShow);
}

void PanelNegotiationBook::OnCreate() {
    UIPanel::OnCreate();
    instance = this;
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelNegotiationBook::OnClose);
}

void PanelNegotiationBook::OnShown() {
    const std::vector<NegotiationContract>& actives = Contracts().actives;
    // Rows from the last showing are dropped and built afresh, since contracts may have come and
    // gone meanwhile.
    containerTrans->DestroyChildren();
    objEmpty->SetActive(actives.empty());
    for (int i = 0; i < contentShow && i < std::ssize(actives); ++i) PopInRow(AddRow(actives[i]), i);
}

void PanelNegotiationBook::CreatNew() {
    const std::vector<NegotiationContract>& actives = Contracts().actives;
    objEmpty->SetActive(actives.empty());
    // The rows that stay are left alone; only the last visible place can be new. With three places
    // and four contracts, a claim leaves three, and the third is the one that was hidden. With
    // three contracts, a claim leaves two and nothing is added.
    if (std::ssize(actives) >= contentShow) PopIn(AddRow(actives[contentShow - 1]));
}

Node& PanelNegotiationBook::AddRow(const NegotiationContract& contract) {
    auto* row = Instantiate<UINegotiationBookElement>(bookRowTemplate, containerTrans);
    row->Setup(contract);
    return *row->node;
}

void PanelNegotiationBook::OnClose() {
    UIManager::instance->CloseNegotiationBook();
}

}  // namespace velliora
