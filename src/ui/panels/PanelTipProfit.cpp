/*
 * Shows the tips collected by each kind of staff and pays them out, plain or doubled. Step
 * rewrites the amounts all the time, so they grow while the panel is open. The three claim buttons
 * share the reward built by Tips and differ only in the factor and in how it is paid for.
 */
#include "ui/panels/PanelTipProfit.h"

#include <memory>

#include "ui/AdPayment.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelTipProfit);

void PanelTipProfit::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("txtProfitReceptionist", txtProfitReceptionist);
    field("txtProfitWatier", txtProfitWatier);
    field("txtProfitChef", txtProfitChef);
    field("txtProfitCleaner", txtProfitCleaner);
    field("txtTotal", txtTotal);
    field("btnClaim", btnClaim);
    field("btnClaimX2", btnClaimX2);
    field("btnClaimX2Ticket", btnClaimX2Ticket);
    field("btnGoToCard", btnGoToCard);
    field("btnClose", btnClose);
}

void PanelTipProfit::OnCreate() {
    UIPanel::OnCreate();
    btnClaim->clicked.Connect(this, &PanelTipProfit::OnClaim);
    btnClaimX2->clicked.Connect(this, &PanelTipProfit::OnClaimVideo);
    btnClaimX2Ticket->clicked.Connect(this, &PanelTipProfit::OnClaimX2Ticket);
    OnTap(btnGoToCard, SoundID::BUTTON_CLICK, this, &PanelTipProfit::GoToPanelCard);
    btnClose->clicked.Connect(this, &PanelTipProfit::OnClose);
}

void PanelTipProfit::Step() {
    const PlayerData& player = ProfileManager::PlayerData();
    txtProfitReceptionist->SetText("+" + ToText(player.GetTipReception()));
    txtProfitWatier->SetText("+" + ToText(player.GetTipWaiter()));
    txtProfitChef->SetText("+" + ToText(player.GetTipChef()));
    txtProfitCleaner->SetText("+" + ToText(player.GetTipCleaner()));
    txtTotal->SetText("+" + ToText(player.GetTotalTipProfit()));
    // Without a loaded ad its button stays visible but cannot be pressed, whereas the ticket
    // button disappears when there is no ticket.
    btnClaimX2->SetInteractable(AdPayment::IsAdLoaded());
    SetShown(btnClaimX2Ticket, AdPayment::HasTicket());
}

// The total is read when pay runs, not when the button is pressed, so tips that come in during an
// ad count too. The amount is kept in shared memory because show needs it after the tips have been
// reset: a total of 150 with factor 2 adds 300 and shows 300. Were show to run before pay, it
// would show 0.
AdReward PanelTipProfit::Tips(float factor) {
    const auto profits = std::make_shared<float>();
    const auto pay = [profits, factor] {
        PlayerData& player = ProfileManager::PlayerData();
        *profits = static_cast<float>(player.GetTotalTipProfit()) * factor;
        player.AddCash(*profits);
        player.ResetTipProfit();
    };
    const auto show = [this, profits] {
        PlayEffect(SoundID::CASH_COLLECT);
        UIManager::instance->ShowUIMoneyProfit(*profits);
        OnClose();
    };
    return {pay, this, show};
}

void PanelTipProfit::OnClaim() {
    // Nothing has to be paid for the plain amount, so the reward is delivered directly, without
    // AdPayment.
    Tips(1).Deliver();
}

void PanelTipProfit::OnClaimVideo() {
    AdPayment::ByAd(WatchVideoRewardType::X2_Tip, Tips(2));
}

void PanelTipProfit::OnClaimX2Ticket() {
    AdPayment::ByTicket(Tips(2));
}

void PanelTipProfit::GoToPanelCard() {
    UIManager::instance->CloseAllPopup();
    UIManager::instance->ShowPanelCardCollection();
}

void PanelTipProfit::OnClose() {
    UIManager::instance->ClosePanelTipProfit();
}

}  // namespace velliora
