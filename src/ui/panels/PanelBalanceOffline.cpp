/*
 * Shows the offline profit and reputation and offers a bonus on each. Setup wraps each amount in
 * an Earning, which remembers the multiple paid so far; ads, tickets and gems all pay through its
 * PayUpTo. Step hides an amount's offers once it has a bonus, and a continue button that appears
 * late closes the panel.
 */
#include "ui/panels/PanelBalanceOffline.h"

#include "progression/cards/CardManager.h"
#include "progression/research/ResearchManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "shop/OfferData.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelBalanceOffline);

namespace {

constexpr int kHourCapText = 56;
constexpr int kAwayText = 57;
constexpr int kCountedText = 58;
constexpr float kSecondsBeforeContinue = 2;

// A text that is found gets a trailing space, while the fallback is returned just as it was
// passed.
std::string Phrase(int id, std::string_view fallback) {
    const std::string& text = GameText::GetTextByID(id);
    return text.empty() ? std::string(fallback) : text + " ";
}

}  // namespace

/// An amount that has been paid already, and how many times over it has been paid so far.
class PanelBalanceOffline::Earning {
public:
    explicit Earning(std::function<void(int times)> pay) : pay(std::move(pay)) {}

    /// Pays what is missing from `times` the amount.
    void PayUpTo(int times) {
        // std::exchange stores the new multiple and yields the old one. From 1, PayUpTo(2) pays 2
        // - 1 = 1 more, and a later PayUpTo(3) pays 3 - 2 = 1 more. Asking again for the same or a
        // smaller multiple pays nothing, so a reward that arrives twice counts once.
        if (times > timesPaid) pay(times - std::exchange(timesPaid, times));
    }
    bool HasBonus() const { return timesPaid > 1; }

    // Ad and ticket are alternatives: holding a ticket swaps the ad button for the ticket button.
    // Too few gems leave the gem button in sight but disabled. After a bonus all three go.
    void ShowOffers(Button& ad, Button& ticket, Button& gems, bool hasGems) const {
        SetShown(&ad, !HasBonus() && !AdPayment::HasTicket());
        SetShown(&ticket, !HasBonus() && AdPayment::HasTicket());
        SetShown(&gems, !HasBonus());
        gems.SetInteractable(hasGems);
    }

private:
    std::function<void(int times)> pay;
    int timesPaid = 1;
};

void PanelBalanceOffline::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("gemPriceX3", gemPriceX3);
    field("btnX2", btnX2);
    field("btnX2Ticket", btnX2Ticket);
    field("btnX3", btnX3);
    field("btnX2_Reputation", btnX2_Reputation);
    field("btnX2Ticket_Reputation", btnX2Ticket_Reputation);
    field("btnX3_Reputation", btnX3_Reputation);
    field("btnMoreCard", btnMoreCard);
    field("bntContinueGame", bntContinueGame);
    field("txtProfitOffline", txtProfitOffline);
    field("txtTotalReputation", txtTotalReputation);
    field("txtHourLimitedMax", txtHourLimitedMax);
    field("txtOfflineTime", txtOfflineTime);
}

void PanelBalanceOffline::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnX2, SoundID::CASH_COLLECT, this, &PanelBalanceOffline::OnX2);
    OnTap(btnX2Ticket, SoundID::CASH_COLLECT, this, &PanelBalanceOffline::OnX2Ticket);
    OnTap(btnX3, SoundID::CASH_COLLECT, this, &PanelBalanceOffline::OnX3);
    btnX2_Reputation->clicked.Connect(this, &PanelBalanceOffline::OnX2_Reputation);
    OnTap(btnX2Ticket_Reputation, SoundID::CASH_COLLECT, this, &PanelBalanceOffline::OnX2Ticket_Reputation);
    OnTap(btnX3_Reputation, SoundID::CASH_COLLECT, this, &PanelBalanceOffline::OnX3_Reputation);
    OnTap(bntContinueGame, SoundID::CASH_COLLECT, this, &PanelBalanceOffline::OnDefaultClaim);
    OnTap(btnMoreCard, SoundID::BUTTON_CLICK, this, &PanelBalanceOffline::OpenShop);
}

// Creates both earnings anew, so each absence starts at a multiple of 1, and an ad still running
// from an earlier one keeps paying into its own old object.
void PanelBalanceOffline::Setup() {
    profit = GameManager::instance->offlineProfit;
    const int reputation = GameManager::instance->GetTotalReputationOffline();
    // The amount is copied into the closure, so a payment that arrives late doesn't depend on the
    // profit field, which the next Setup overwrites.
    cashEarning = std::make_shared<Earning>(
        [cash = profit](int times) { ProfileManager::PlayerData().AddCash(cash * static_cast<float>(times)); });
    reputationEarning = std::make_shared<Earning>([reputation](int times) {
        ProfileManager::PlayerData().researchManager->AddResearchValueByCustomer(reputation * times);
    });

    const PlayerData& player = ProfileManager::PlayerData();
    const std::string hours = ToText(player.cardManager->GetExtraHour_OfflineTimeCardIAP());
    txtProfitOffline->SetText("+" + BigNumber(profit).ToString());
    txtTotalReputation->SetText("+" + ToText(reputation));
    txtHourLimitedMax->SetText(GameText::GetTextByID(kHourCapText) + " " + hours + "H");
    txtOfflineTime->SetText(Phrase(kAwayText, "You have been away for ") +
                            player.timeManager->FormatOfflineTimeToString() + " " +
                            Phrase(kCountedText, " and have only received earnings for ") + hours + "h.");

    SetShown(bntContinueGame, false);
    // Drops a call still waiting from an earlier Setup, which could otherwise bring the continue
    // button back before this one's two seconds are over.
    CancelCalls();
    After(kSecondsBeforeContinue, [this] { ActiveBtnContinue(); });
}

void PanelBalanceOffline::ActiveBtnContinue() {
    SetShown(bntContinueGame, true);
}

void PanelBalanceOffline::Step() {
    // There is nothing to offer before the first Setup. Both earnings are created there together,
    // so testing one is enough.
    if (!cashEarning) return;
    const bool hasGems = GameManager::instance->IsEnoughGem(gemPriceX3);
    cashEarning->ShowOffers(*btnX2, *btnX2Ticket, *btnX3, hasGems);
    reputationEarning->ShowOffers(*btnX2_Reputation, *btnX2Ticket_Reputation, *btnX3_Reputation, hasGems);
}

// The payment holds the Earning by shared pointer and doesn't touch the panel. The second callback
// does, as it reads the profit field to show the doubled amount, and is therefore handed over
// together with the panel.
AdReward PanelBalanceOffline::DoubleCash() {
    return {[earning = cashEarning] { earning->PayUpTo(2); }, this,
            [this] { UIManager::instance->ShowUIMoneyProfit(profit * 2); }};
}

// Only the payment is handed over, since no notice is shown for reputation; nothing here refers to
// the panel.
AdReward PanelBalanceOffline::DoubleReputation() const {
    return {[earning = reputationEarning] { earning->PayUpTo(2); }};
}

void PanelBalanceOffline::OnX2() {
    AdPayment::ByAd(WatchVideoRewardType::X2_Offline, DoubleCash());
}

void PanelBalanceOffline::OnX2Ticket() {
    AdPayment::ByTicket(DoubleCash());
}

void PanelBalanceOffline::OnX3() {
    TripleForGems(*cashEarning, GemAction::Spend_X3_Cash);
}

void PanelBalanceOffline::OnX2_Reputation() {
    AdPayment::ByAd(WatchVideoRewardType::X2_Offline, DoubleReputation());
}

void PanelBalanceOffline::OnX2Ticket_Reputation() {
    AdPayment::ByTicket(DoubleReputation());
}

void PanelBalanceOffline::OnX3_Reputation() {
    TripleForGems(*reputationEarning, GemAction::Spend_X3_Reputation);
}

// Takes the gems before paying, and reports the spending last. Without enough gems it returns
// before anything is spent, paid or tracked, whatever state the button was in when tapped.
void PanelBalanceOffline::TripleForGems(Earning& earning, GemAction action) {
    if (!GameManager::instance->IsEnoughGem(gemPriceX3)) return;
    ProfileManager::PlayerData().ConsumeGem(gemPriceX3);
    earning.PayUpTo(3);
    TovelAnalyticsManager::instance->TrackEventGem(action, gemPriceX3);
}

void PanelBalanceOffline::OnDefaultClaim() {
    SetShown(bntContinueGame, false);
    // Nothing is paid here, as the plain amount already has been; this just shows it. After a cash
    // bonus the plain figure would be too low, so it's left out.
    if (!cashEarning->HasBonus()) UIManager::instance->ShowUIMoneyProfit(profit);
    UIManager::instance->ClosePanelBalanceOffline();
}

void PanelBalanceOffline::OpenShop() {
    UIManager::instance->ClosePanelBalanceOffline();
    UIManager::instance->GotoShopPage(TabName::OfflineTime);
}

}  // namespace velliora
