/*
 * Runs two offers, one of cash and one of gems, each paid for with an ad or a ticket. The amount
 * is fixed when the panel is shown, and both ways of paying hand it over. A reward has two parts:
 * a grant that works on the player data alone, and a follow-up tied to the panel that closes it.
 * Turning down the cash offer also changes the rate of later ones, which has no counterpart for
 * gems.
 */
#include "progression_ui/offers/FreeOfferPanels.h"

#include "services/ads/WatchVideoRewardType.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelFreeCashAds);
REGISTER_BEHAVIOUR(PanelFreeGemAds);

void FreeOfferPanel::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("txtValue", txtValue);
    field("btnAds", btnAds);
    field("btnClose", btnClose);
    field("btnTicket", btnTicket);
}

void FreeOfferPanel::ShowAmount(const std::string& amount) {
    txtValue->SetText("+" + amount);
    // Looked up once per showing, as the amount is set.
    SetShown(btnTicket, AdPayment::HasTicket());
}

void PanelFreeCashAds::OnCreate() {
    UIPanel::OnCreate();
    btnAds->clicked.Connect(this, &PanelFreeCashAds::OnGetCashAds);
    btnTicket->clicked.Connect(this, &PanelFreeCashAds::OnGetCashTicket);
    // The close button counts as turning the offer down, so it goes to OnSkip and not to OnClose.
    btnClose->clicked.Connect(this, &PanelFreeCashAds::OnSkip);
}

void PanelFreeCashAds::OnShown() {
    cashValue = GameManager::instance->GetFreeCashAdsProfit();
    ShowAmount(BigNumber(cashValue).IntToString());
}

AdReward PanelFreeCashAds::Cash() {
    // Both lambdas hold this copy, so the sum paid and the sum displayed agree even if cashValue
    // changes later.
    const auto cash = static_cast<float>(cashValue);
    const auto show = [this, cash] {
        PlayEffect(SoundID::BUTTON_CLICK);
        UIManager::instance->ShowUIMoneyProfit(cash);
        GameManager::instance->ResetFreeCashRate();
        OnClose();
    };
    // The grant does not touch the panel, so it does not depend on the panel still being open.
    return {[cash] { ProfileManager::PlayerData().AddCash(cash); }, this, show};
}

void PanelFreeCashAds::OnGetCashAds() {
    AdPayment::ByAd(WatchVideoRewardType::FreeCash, Cash());
}

void PanelFreeCashAds::OnGetCashAdsSuccess() {
    Cash().Deliver();
}

void PanelFreeCashAds::OnGetCashTicket() {
    AdPayment::ByTicket(Cash());
}

void PanelFreeCashAds::OnSkip() {
    // Only a refusal raises the rate. A paid offer resets it and closes through OnClose, bypassing
    // this.
    GameManager::instance->IncreaseFreeCashRate();
    OnClose();
}

void PanelFreeCashAds::OnClose() {
    UIManager::instance->ClosePanelFreeCashAds();
}

void PanelFreeGemAds::OnCreate() {
    UIPanel::OnCreate();
    btnAds->clicked.Connect(this, &PanelFreeGemAds::OnGetGemAds);
    btnTicket->clicked.Connect(this, &PanelFreeGemAds::OnGetGemTicket);
    btnClose->clicked.Connect(this, &PanelFreeGemAds::OnClose);
}

void PanelFreeGemAds::OnShown() {
    gemValue = GameManager::GetFreeGemAdsProfit();
    ShowAmount(ToText(gemValue));
}

void PanelFreeGemAds::Step() {
    // Asked at each step, because an ad can finish loading while the panel is open.
    btnAds->SetInteractable(AdPayment::IsAdLoaded());
}

AdReward PanelFreeGemAds::GemsByAd() {
    // The amount is copied in when the ad is requested, so the gems granted and the gems tracked
    // are the same number.
    const auto grant = [gems = gemValue] {
        ProfileManager::PlayerData().AddGem(gems);
        TovelAnalyticsManager::instance->TrackEventGem(GemAction::Earn_Ads, gems);
    };
    return {grant, this, [this] { OnClose(); }};
}

void PanelFreeGemAds::OnGetGemAds() {
    AdPayment::ByAd(WatchVideoRewardType::FreeGem, GemsByAd());
}

void PanelFreeGemAds::OnGetGemAdsSuccess() {
    GemsByAd().Deliver();
}

void PanelFreeGemAds::OnGetGemTicket() {
    // The panel closes only if the ticket payment goes through; otherwise the offer stays open.
    // Gems won this way are not tracked as earned by ads.
    if (AdPayment::ByTicket({[this] { ProfileManager::PlayerData().AddGem(gemValue); }})) OnClose();
}

void PanelFreeGemAds::OnClose() {
    UIManager::instance->ClosePanelFreeGemAds();
}

}  // namespace velliora
