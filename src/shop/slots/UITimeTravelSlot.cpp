/*
 * Sells several hours of earnings for a ticket or for gems. A fixed table ties each offer to its
 * hours and to the ticket that pays for it, and the slot finds its row by offerID whenever it
 * needs one. Step keeps the estimate and the button up to date, and OnBuy pays out the stored
 * estimate, which is the amount on display.
 */
#include "shop/slots/UITimeTravelSlot.h"

#include "engine/core/Find.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "shop/ShopTools.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UITimeTravelSlot);

namespace {

constexpr float kSecondsBetweenEstimates = 60;
constexpr int kMinutesPerHour = 60;

// Member pointers let the ticket kinds share one path for counting and spending. Another length of
// trip needs a row in kTrips and no new branch.
struct Trip {
    OfferID offerID;
    int hours;
    int (PlayerData::*countTickets)() const;
    void (PlayerData::*consumeTickets)(int);

    int Tickets() const { return (ProfileManager::PlayerData().*countTickets)(); }
};

constexpr Trip kTrips[] = {
    {OfferID::TimeTrave_1H, 1, &PlayerData::GetTimeTravelTicket_1H, &PlayerData::ConsumeTimeTravelTicket_1H},
    {OfferID::TimeTrave_4H, 4, &PlayerData::GetTimeTravelTicket_4H, &PlayerData::ConsumeTimeTravelTicket_4H},
    {OfferID::TimeTrave_24H, 24, &PlayerData::GetTimeTravelTicket_24H, &PlayerData::ConsumeTimeTravelTicket_24H},
};

const Trip& TripOf(const OfferData& offer) {
    // An offer given to this slot must have a row in kTrips, because the result is dereferenced
    // unchecked.
    return *FindBy(kTrips, &Trip::offerID, offer.offerID);
}

}  // namespace

void UITimeTravelSlot::Bind(FieldReader& field) {
    UIShopSlot::Bind(field);
    field("objHaveTicket", objHaveTicket);
    field("txtCash", txtCash);
    field("imgButtonGem", imgButtonGem);
    field.Required("sprEnough", sprEnough);
    field.Required("sprNotenough", sprNotenough);
    field("objTicketCount", objTicketCount);
    field("txtTicketCount", txtTicketCount);
}

void UITimeTravelSlot::InitData(const OfferData& offer) {
    UIShopSlot::InitData(offer);
    // Parsed once, so that Refresh and OnBuy compare the player's gems with the same number.
    price = ToInt(offer.price);
}

void UITimeTravelSlot::OnShown() {
    titleText->SetText(ToText(TripOf(currentOfferData).hours) + " " + GameText::GetTextByID(Shop::kHoursText));
    UpdateReward();
    Refresh();
}

void UITimeTravelSlot::Step() {
    timeUpdateReward += Time::Delta();
    // A reward of zero is worked out again on each step, so the slot need not show nothing for a
    // whole minute while there is no income yet. Other amounts are renewed every 60 seconds.
    if (reward == 0 || timeUpdateReward >= kSecondsBetweenEstimates) UpdateReward();
    Refresh();
}

void UITimeTravelSlot::UpdateReward() {
    timeUpdateReward = 0;
    // The estimate is asked for in minutes: the 4-hour trip passes 4 * 60 = 240.
    reward = GameManager::instance->GetCashProfit(TripOf(currentOfferData).hours * kMinutesPerHour);
    txtCash->SetText("+" + BigNumber(reward).IntToString());
}

void UITimeTravelSlot::Refresh() {
    const int currentTicket = TripOf(currentOfferData).Tickets();
    imgButtonGem->SetSprite(GameManager::instance->IsEnoughGem(price) ? sprEnough : sprNotenough);
    SetShown(objHaveTicket, currentTicket > 0);
    SetShown(objTicketCount, currentTicket > 0);
    txtTicketCount->SetText(ToText(currentTicket));
}

void UITimeTravelSlot::OnBuy() {
    PlayerData& player = ProfileManager::PlayerData();
    const Trip& trip = TripOf(currentOfferData);
    // A ticket is spent before gems, even if the player has enough of both. With neither, the
    // method returns before any cash is given, so the lines below run only after one payment.
    if (trip.Tickets() > 0) {
        (player.*trip.consumeTickets)(1);
    } else if (player.GetGem() >= price) {
        player.ConsumeGem(price);
        TovelAnalyticsManager::instance->TrackEventGem(GemAction::Spend_TimeTravel, price);
    } else {
        return;
    }
    GameManager::instance->AddCash(static_cast<float>(reward));
    UIManager::instance->ShowUIPanelReward({{.type = ItemType::Cash, .spr = "icon money", .amount = reward}}, false);
}

}  // namespace velliora
