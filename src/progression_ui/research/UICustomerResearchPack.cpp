/*
 * Runs one offer of reputation, whose type decides the fields it binds, the text it shows and the
 * way it is paid for. A tap reaches OnBuy, which takes the matching path and then refreshes the
 * offer through LoadInfo. The daily offer spends free claims first and then ticket or ad claims up
 * to a limit, with both counters kept in the research manager and not here.
 */
#include "progression_ui/research/UICustomerResearchPack.h"

#include "progression/research/ResearchManager.h"
#include "services/ads/WatchVideoRewardType.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "shop/MyIAPManager.h"
#include "shop/store/Products.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "world/director/GameManager.h"

namespace velliora {

namespace {

using enum UIResearchCustomerPackType;

constexpr const char* kStoreProduct = "research_customer_pack2";
// Taken from the manager's own constant, so the limit shown and the limit enforced here are the
// same number.
constexpr int Max_Free_Ads = ResearchManager::kPaidClaimsPerDay;

ResearchManager& Manager() {
    return *ProfileManager::PlayerData().researchManager;
}

}  // namespace

REGISTER_BEHAVIOUR(UICustomerResearchPack);

void UICustomerResearchPack::Bind(FieldReader& field) {
    // Has to be read first, because the choice of the remaining fields depends on it.
    field.Required("type", type);
    field("btnBuy", btnBuy);
    field("txtTitle", txtTitle);
    field.Optional("subBtnBuy", subBtnBuy);
    if (type != ADS) return field("txtPrice", txtPrice);
    field("notifyADS", notifyADS);
    field("BlockADS", BlockADS);
    field("TicketADS", TicketADS);
    field("btnFree", btnFree);
    field("txtFreeADS", txtFreeADS);
}

void UICustomerResearchPack::OnCreate() {
    OnTap(btnBuy, SoundID::BUTTON_CLICK, this, &UICustomerResearchPack::OnBuy);
}

void UICustomerResearchPack::LoadInfo() {
    if (type == ADS) {
        txtTitle->SetText("+" + ToText(Customer_Ads_Earn));
        ShowClaimsLeft();
    } else if (type == Pack1) {
        txtTitle->SetText("+" + ToText(Customer_Pack1_Earn));
        txtPrice->SetText(ToText(Price_Pack1));
        // The sub-button is optional, so an offer without one is valid.
        if (subBtnBuy) subBtnBuy->SetInteractable(GameManager::instance->IsEnoughGem(Price_Pack1));
    } else {
        txtTitle->SetText("+" + ToText(Products::kReputationOfPack2));
        if (MyIAPManager::instance) txtPrice->SetText(MyIAPManager::instance->GetProductPriceFromStore(kStoreProduct));
    }
}

void UICustomerResearchPack::ShowClaimsLeft() {
    const int adsLeft = Max_Free_Ads - Manager().Free_Customer_Ads_Watched;
    const bool isFree = Manager().Free_Customer_NonAds > 0;
    TicketADS->SetActive(AdPayment::HasTicket());
    BlockADS->SetActive(adsLeft <= 0);
    // A free claim keeps the notification on even when the ad claims are used up.
    notifyADS->SetActive(adsLeft > 0 || isFree);
    btnFree->SetActive(isFree);
    txtFreeADS->SetText(FormatText("{0}/{1}", adsLeft, Max_Free_Ads));
}

void UICustomerResearchPack::OnBuy() {
    if (type == ADS) ClaimDaily();
    if (type == Pack1) BuyWithGems();
    if (type == Pack2) BuyInStore();
    LoadInfo();
}

void UICustomerResearchPack::ClaimDaily() {
    // A free claim returns early and leaves the ad counter alone, so it does not use up one of the
    // limited claims.
    if (Manager().Free_Customer_NonAds > 0) {
        --Manager().Free_Customer_NonAds;
        return Manager().AddResearchValue(Customer_Ads_Earn);
    }
    if (Manager().Free_Customer_Ads_Watched >= Max_Free_Ads) return;
    // The count and the reputation change together inside the grant. It copies the amount and
    // captures nothing of the panel, so it does not depend on the panel still existing.
    const auto grant = [amount = Customer_Ads_Earn] {
        ++Manager().Free_Customer_Ads_Watched;
        Manager().AddResearchValue(amount);
    };
    // The refresh is passed along because an ad can end long after OnBuy has made its own LoadInfo
    // call.
    const AdPayment::Means means =
        AdPayment::ByTicketOrAd(WatchVideoRewardType::Research_FreeCustomer, {grant, this, [this] { LoadInfo(); }});
    // Only ads are tracked as watched; a claim paid by ticket is not.
    if (means == AdPayment::Means::Ad) {
        TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::WatchAds_Repulation);
    }
}

void UICustomerResearchPack::BuyWithGems() {
    // Checked again here because LoadInfo greys out only the optional sub-button, while the tap is
    // handled on btnBuy.
    if (!GameManager::instance->IsEnoughGem(Price_Pack1)) return;
    Manager().AddResearchValue(Customer_Pack1_Earn);
    ProfileManager::PlayerData().ConsumeGem(Price_Pack1);
    TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::UseGem_Repulation);
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Spend_BuyReputation, Price_Pack1);
}

void UICustomerResearchPack::BuyInStore() {
    if (!MyIAPManager::instance) return;
    // The store grants the pack itself.
    MyIAPManager::instance->Buy(kStoreProduct);
}

}  // namespace velliora
