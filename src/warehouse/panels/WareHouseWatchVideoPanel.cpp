/*
 * Wires a panel whose three offers, an ad, a ticket and gems, all end in the same energy refill.
 * The ad and ticket handlers pass the reward from Refill to AdPayment, while the gem handler takes
 * the price itself and delivers that reward directly. Step keeps the buttons in line with what the
 * player can pay.
 */
#include "warehouse/panels/WareHouseWatchVideoPanel.h"

#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "warehouse/WareHouseManager.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {
// Both the label and the grant read this, so the amount shown is the amount given.
constexpr int kRefillEnergy = 10;
}

REGISTER_BEHAVIOUR(WareHouseWatchVideoPanel);

void WareHouseWatchVideoPanel::Bind(FieldReader& field) {
    field("btnWatch", btnWatch);
    field("btnTicket", btnTicket);
    field("btnGem", btnGem);
    field("btnClose", btnClose);
    field("txtGemPrice", txtGemPrice);
    field("txtAmount", txtAmount);
    field("GemPrice", GemPrice, kAuthoredAmount<int>);
}

void WareHouseWatchVideoPanel::OnCreate() {
    btnWatch->clicked.Connect(this, &WareHouseWatchVideoPanel::WatchVideo);
    btnTicket->clicked.Connect(this, &WareHouseWatchVideoPanel::SkipByTicket);
    btnGem->clicked.Connect(this, &WareHouseWatchVideoPanel::SkipByGem);
    btnClose->clicked.Connect(this, &WareHouseWatchVideoPanel::Close);
    txtGemPrice->SetText(ToText(GemPrice));
    txtAmount->SetText("+" + ToText(kRefillEnergy));
}

void WareHouseWatchVideoPanel::Step() {
    // Ad and ticket are never offered together: holding a ticket swaps one button for the other.
    SetShown(btnWatch, !AdPayment::HasTicket());
    SetShown(btnTicket, AdPayment::HasTicket());
    // SkipByGem has no balance check of its own and relies on this one.
    btnGem->SetInteractable(GameManager::instance->IsEnoughGem(GemPrice));
}

AdReward WareHouseWatchVideoPanel::Refill() {
    const auto grant = [] {
        WareHouse().ChangeCurrentEnergy(kRefillEnergy, true);
        // With the energy goes what was paid for it.
        ProfileManager::PlayerData().SaveData();
    };
    // The grant captures nothing of the panel; only the closing step needs it.
    return {grant, this, [this] { Close(); }};
}

void WareHouseWatchVideoPanel::WatchVideo() {
    // Any result other than Ad leaves without recording an ad watched.
    if (AdPayment::ByAd(WatchVideoRewardType::WareHouse_Energy, Refill()) != AdPayment::Means::Ad) return;
    TovelAnalyticsManager::instance->TrackEventWareHouse(WareHouseAction::WatchAds_BuyEnergy);
}

void WareHouseWatchVideoPanel::SkipByTicket() {
    if (!AdPayment::ByTicket(Refill())) return;
    TovelAnalyticsManager::instance->TrackEventWareHouse(WareHouseAction::Ticket_BuyEnergy);
}

void WareHouseWatchVideoPanel::SkipByGem() {
    // Spent before the refill, whose grant saves the player's data, so that save includes the
    // payment.
    ProfileManager::PlayerData().ConsumeGem(GemPrice);
    AddEnergy();
    TovelAnalyticsManager::instance->TrackEventWareHouse(WareHouseAction::UseGem_BuyEnergy);
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Spend_WareHouse_MoreEnergy, GemPrice);
}

void WareHouseWatchVideoPanel::AddEnergy() {
    Refill().Deliver();
}

void WareHouseWatchVideoPanel::Close() {
    node->SetActive(false);
}

}  // namespace velliora
