/*
 * Runs two offers of the event: customer packs and the key pass. A pack's type picks its entry in
 * kPacks, and a null product there marks the free pack, which is paid for with a ticket or an ad,
 * while the others go to the store. The same test decides which fields are bound, what is
 * displayed and how a tap is handled, so the three must agree.
 */
#include "event/panels/UIEventOffers.h"

#include "event/ChristmasEventManager.h"
#include "shop/MyIAPManager.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"

namespace velliora {

namespace {

constexpr int kProfitText = 32;
constexpr int kArrivalRateText = 52;

struct Pack {
    int customers;
    const char* product;  ///< Null for the free one.
};

/// In the order of UIEventCustomerPackType.
constexpr Pack kPacks[] = {
    {ChristmasEventManager::Customer_Ads_Earn, nullptr},
    {Products::kChristmasCustomersOfPack1, Products::product_christmas_customer_pack1},
    {Products::kChristmasCustomersOfPack2, Products::product_christmas_customer_pack2},
};

const Pack& PackOf(UIEventCustomerPackType type) {
    // The enum value is the index, so Cus_500, the third value, picks the third entry; a new type
    // needs its entry at the same place.
    return kPacks[static_cast<int>(type)];
}

void GrantFreePack() {
    // The grant comes before the save, so that the saved data can include it.
    ChristmasEvent().GrantFreePack();
    ProfileManager::PlayerData().SaveData();
}

}  // namespace

REGISTER_BEHAVIOUR(UIEventCustomerPack);
REGISTER_BEHAVIOUR(UIEventPassKeyPanel);

void UIEventCustomerPack::Bind(FieldReader& field) {
    // Read first, because the type decides which of the fields below the prefab must supply.
    field.Required("type", type);
    field("btnBuy", btnBuy);
    field("txtAmount", txtAmount);
    if (PackOf(type).product) {
        field("txtPrice", txtPrice);
    } else {
        field("txtFreeADS", txtFreeADS);
        field("notifyADS", notifyADS);
        field("BlockADS", BlockADS);
        field("TicketADS", TicketADS);
    }
}

void UIEventCustomerPack::OnCreate() {
    OnTap(btnBuy, SoundID::BUTTON_CLICK, this, &UIEventCustomerPack::OnBuy);
    txtAmount->SetText("+" + ToText(PackOf(type).customers));
}

void UIEventCustomerPack::LoadInfo() {
    // Store packs stop here, since the counter and ad nodes below are bound only for the free one.
    if (const char* product = PackOf(type).product)
        return txtPrice->SetText(MyIAPManager::instance->GetProductPriceFromStore(product));
    const int left = ChristmasEvent().GetFreePacksLeft();
    txtFreeADS->SetText(FormatText("{0}/{1}", left, ChristmasEventManager::Max_Free_Ads));
    SetShown(TicketADS, AdPayment::HasTicket());
    // The notification and the block are opposites: with one pack left the first shows, with none
    // the second.
    SetShown(notifyADS, left > 0);
    SetShown(BlockADS, left == 0);
}

void UIEventCustomerPack::OnBuy() {
    if (const char* product = PackOf(type).product) return MyIAPManager::instance->Buy(product);
    // Checked again at the tap, as the count may have changed since the panel was drawn; with none
    // left it only refreshes the display.
    if (ChristmasEvent().GetFreePacksLeft() == 0) return LoadInfo();
    // The grant is a free function that needs no panel, while the refresh captures this and is
    // passed along with it as owner.
    AdPayment::ByTicketOrAd(WatchVideoRewardType::Christmas_FreeCustomer,
                            {GrantFreePack, this, [this] { LoadInfo(); }});
}

void UIEventPassKeyPanel::Bind(FieldReader& field) {
    field("txtPrice", txtPrice);
    field("txtProfit", txtProfit);
    field("btnBuyPasskey", btnBuyPasskey);
    field("objKeyUnlock", objKeyUnlock);
}

void UIEventPassKeyPanel::OnCreate() {
    btnBuyPasskey->clicked.Connect(this, &UIEventPassKeyPanel::OnBuyPassKey);
}

void UIEventPassKeyPanel::OnShown() {
    txtPrice->SetText(MyIAPManager::instance->GetProductPriceFromStore(Products::product_christmas_pack1));
    txtProfit->SetText(FormatText("+50% {0}.\n+50% {1}.", GameText::GetTextByID(kProfitText),
                                  GameText::GetTextByID(kArrivalRateText)));
    ShowOwned();
}

void UIEventPassKeyPanel::OnBuyPassKey() {
    // The callback captures this and may come after the panel is gone, hence the WhileAlive
    // wrapper.
    MyIAPManager::instance->Buy(Products::product_christmas_pack1, WhileAlive(this, [this] { OnBuyPassKeySuccess(); }));
}

void UIEventPassKeyPanel::OnBuyPassKeySuccess() {
    ShowOwned();
}

void UIEventPassKeyPanel::ShowOwned() {
    // Both nodes follow the same flag, so either the unlocked mark or the buy button shows.
    SetShown(objKeyUnlock, ChristmasEvent().GetEventPassKey());
    SetShown(btnBuyPasskey, !ChristmasEvent().GetEventPassKey());
}

}  // namespace velliora
