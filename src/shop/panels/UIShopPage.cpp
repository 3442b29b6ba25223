/*
 * Fills the shop's pages with slots made from catalogue lists. A page's InitData runs on its first
 * frame and creates one slot for each matching entry, under the page's own node. The card page
 * also keeps a running total of what the owned cards give. UIScroll reads shopName and
 * GetPageHeight to find and measure the pages.
 */
#include "shop/panels/UIShopPage.h"

#include "progression/cards/CardManager.h"
#include "shop/ShopTools.h"
#include "shop/slots/UICardIAP.h"
#include "shop/slots/UIShopSlot.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIChestPage);
REGISTER_BEHAVIOUR(UIGemPage);
REGISTER_BEHAVIOUR(UIADTicketsPage);
REGISTER_BEHAVIOUR(UITimeTravelPage);
REGISTER_BEHAVIOUR(UICardIAPPage);
REGISTER_BEHAVIOUR(UISalePage);
REGISTER_BEHAVIOUR(UISkinBoxPage);

namespace {
constexpr int kTotalOfflineTimeText = 181;
constexpr int kTotalIncomeText = 182;
}  // namespace

void UIShopPage::Bind(FieldReader& field) {
    // UIScroll finds a page by this name, and the card page also picks its card type by it.
    field.Required("shopName", shopName);
    field("slotTemplate", slotTemplate);
}

float UIShopPage::GetPageHeight() const {
    return node->Get<Rect>()->Size().y;
}

// Slots are appended in the order of the offers and nothing is cleared first, so a second call
// would add a second set.
void UIShopPage::BuildSlots(const std::vector<OfferData>& offers) {
    for (const OfferData& offer : offers) {
        // Asleep, so that it knows its offer by the time it is shown.
        Node* slot = InstantiateAsleep(slotTemplate, node);
        slot->name = EnumName(offer.offerID);
        // The slot is stored and given its offer in one go: emplace_back returns the new entry, on
        // which InitData is called.
        listSlots.emplace_back(slot->Get<UIShopSlot>())->InitData(offer);
        slot->Wake();
    }
}

void UIChestPage::InitData() {
    BuildSlots(Shop::Catalogue().chestOfferDatas);
}

void UIGemPage::InitData() {
    BuildSlots(Shop::Catalogue().gemOfferDatas);
}

void UIADTicketsPage::InitData() {
    BuildSlots(Shop::Catalogue().adTicketDatas);
}

void UITimeTravelPage::InitData() {
    BuildSlots(Shop::Catalogue().timeTravelDatas);
}

void UICardIAPPage::Bind(FieldReader& field) {
    UIShopPage::Bind(field);
    field("txtTotalBuff", txtTotalBuff);
}

void UICardIAPPage::InitData() {
    // One class serves two pages: the page named OfflineTime takes the offline cards, any other
    // name the finance cards.
    const CardIAPType type = IsOffline() ? CardIAPType::OFFLINE_TIME : CardIAPType::FINANCIAL_MANAGER;
    for (const CardIAP& card : Shop::Catalogue().cardIAPList) {
        // Both card types share one catalogue list, so each page skips the other's cards.
        if (card.type != type) continue;
        Node* slot = InstantiateAsleep(slotTemplate, node);
        slot->name = EnumName(card.productType);
        cardBuffOffers.emplace_back(slot->Get<UICardIAP>())->InitData(card, shopName);
        slot->Wake();
    }
}

void UICardIAPPage::OnShown() {
    // The heading is looked up here and kept, so that Step has just the number to add.
    sSub = GameText::GetTextByID(IsOffline() ? kTotalOfflineTimeText : kTotalIncomeText) + ": ";
}

void UICardIAPPage::Step() {
    const CardManager& cards = *ProfileManager::PlayerData().cardManager;
    // Refreshed on every step, so a card bought while the page is open counts at once. The finance
    // rate is a fraction: 0.5 is shown as 50 percent.
    txtTotalBuff->SetText(sSub + (IsOffline() ? ToText(cards.GetExtraHour_OfflineTimeCardIAP()) + "H"
                                              : ToText(cards.GetFinanceRate_CardIAP() * 100) + "%"));
}

}  // namespace velliora
