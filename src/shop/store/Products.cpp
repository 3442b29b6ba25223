/*
 * Lists the products for the device's store and turns a product id into goods in the player's
 * profile. Grant hands out a whole purchase: the catalogue's rewards, then what is owned for good,
 * then the contents of packs that are written out here. GrantOwnership and RestoreOneTimePack deal
 * with lasting goods and may be repeated, while Grant adds counted goods each time and must run
 * once for each payment. RestoreOneTimePack saves the profile itself; the other two leave that to
 * their caller.
 */
#include "shop/store/Products.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "event/ChristmasEventManager.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/cards/CardManager.h"
#include "progression/outfits/SkinManager.h"
#include "progression/research/ResearchManager.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "shop/ShopData.h"
#include "world/director/GameManager.h"
#include "world/director/RewardDispatcher.h"

namespace velliora {
namespace {

constexpr int kChristmasPackGems = 1500;
constexpr int kChristmasPackChests = 3;
constexpr int kChristmasPackAdvancedBoxes = 3;
constexpr int kChristmasPackExpertBoxes = 1;

// Adds to the player's counts, so a second call would give the goods a second time. It belongs in
// Grant and not in GrantOwnership.
void GrantChristmasPack(PlayerData& player) {
    player.christmasEventManager->SetEventPassKey(true);
    player.AddGem(kChristmasPackGems);
    player.ResourceSave.AddAdvancedChest(kChristmasPackChests);
    player.ResourceSave.AddAdvanceSkinBox(kChristmasPackAdvancedBoxes);
    player.ResourceSave.AddExpertSkinBox(kChristmasPackExpertBoxes);
}

void GrantReputationPack(PlayerData& player) {
    player.researchManager->AddResearchValue(Products::kReputationOfPack2);
    TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::BuyIAP_Repulation);
}

}  // namespace

bool Products::IsApplePlatform() {
    return Device::Platform() == DevicePlatform::IPhone;
}

std::vector<platform::ProductDefinition> Products::Definitions() {
    using enum platform::ProductType;
    std::vector<platform::ProductDefinition> definitions;
    // Appends a group of ids under one kind. A consumable can be bought again and again, a
    // non-consumable once, so moving an id to another group changes how the store treats it.
    const auto add = [&](platform::ProductType type, std::initializer_list<const char*> ids) {
        for (const char* id : ids) definitions.push_back({id, type});
    };
    const bool isApple = IsApplePlatform();
    add(Consumable, {product_Gem1, product_Gem2, product_Gem3, product_Gem4, product_Gem5, product_Gem6,
                     product_advancedChestPack, product_adsTicket1, product_adsTicket2, product_adsTicket3,
                     product_TimeSkip1Pack, product_vip1pack, product_vip2pack, product_vip3pack});
    // Two products go by another id on an iPhone, and one id of each pair is listed: "offline1_f"
    // and "remove_ads" there, "offline1" and "no_ads" elsewhere.
    add(NonConsumable,
        {product_Finance1, product_Finance2, product_Offline2, product_Offline3, product_Offline4,
         isApple ? product_Offline1_ios : product_Offline1, isApple ? product_noads_ios : product_noads});
    add(Consumable, {product_christmas_pack1, product_christmas_customer_pack1, product_christmas_customer_pack2,
                     product_research_customer_pack1, product_research_customer_pack2});
    add(NonConsumable, {product_premium_researcher_pack1, product_premium_researcher_pack2});
    add(Consumable,
        {product_warehouse_DeliciousPack, product_warehouse_YummyPackage, product_warehouse_SuperTastyPackage});
    add(NonConsumable, {product_noads2});
    return definitions;
}

void Products::Grant(std::string_view productID, GameManager& game) {
    PlayerData& player = ProfileManager::PlayerData();
    const OfferData* offer = ProfileManager::Config().shopConfig->GetOfferDataByProductID(productID);
    // A product without a catalogue offer is allowed. Its goods then come from the steps below
    // alone.
    if (offer) game.OnCollectRewardIAPPackage(*offer);
    GrantOwnership(productID);

    ChristmasEventManager& event = *player.christmasEventManager;
    // A string_view compares text and not addresses, so an id that arrives from the store matches.
    // The four ids differ, so at most one of these lines acts: "christmas_customer_pack1", for
    // instance, adds 180 customers and nothing else here.
    if (productID == product_christmas_pack1) GrantChristmasPack(player);
    if (productID == product_christmas_customer_pack1) event.IncreaseCustomerServe(kChristmasCustomersOfPack1);
    if (productID == product_christmas_customer_pack2) event.IncreaseCustomerServe(kChristmasCustomersOfPack2);
    if (productID == product_research_customer_pack2) GrantReputationPack(player);
}

void Products::GrantOwnership(std::string_view productID) {
    PlayerData& player = ProfileManager::PlayerData();
    if (const CardIAP* card = ProfileManager::Config().shopConfig->GetOfferCardIAPDataByProductID(productID)) {
        player.cardManager->AddCardIAPOneTime(card->id);
        // Ownership can be granted with no world loaded. The card is recorded all the same, and
        // just the update of the rate is left out.
        if (GameManager::instance) GameManager::instance->UpdateFinanceRate();
    }
    // The combo stands for three products and passes all three tests below: "combo_pack1" removes
    // ads and gives both researcher packs, while "no_ads" passes only the first. Both ids for
    // removing ads are accepted on every device.
    const bool isCombo = productID == product_noads2;
    if (isCombo || productID == product_noads || productID == product_noads_ios) player.ResourceSave.SetRemoveAds(true);
    if (isCombo || productID == product_premium_researcher_pack1) player.researchManager->OnBoughtResearcherPack1();
    if (isCombo || productID == product_premium_researcher_pack2) player.researchManager->OnBoughtResearcherPack2();
}

void Products::RestoreOneTimePack(std::string_view productID) {
    PlayerData& player = ProfileManager::PlayerData();
    const OfferData* offer = ProfileManager::Config().shopConfig->GetOfferDataByProductID(productID);
    if (!offer) return;
    // Each record that holds a part of the pack is seen to, whatever the others still hold.
    bool isRestored = !player.IsBoughtIAPPackage(offer->offerID);
    if (isRestored) player.OnSaveBoughtIAPPackage(offer->offerID);
    // The |= evaluates its right side each time, so every reward is seen to even after one was
    // restored; a short-circuiting || would skip the rest. If the pack is marked as bought and one
    // of its two rewards was lost, false | true | false gives true, and the profile is saved.
    for (const ItemReward& reward : offer->itemRewards) isRestored |= RewardDispatcher::RestoreKept(reward);
    // Nothing was missing, so a repeated restore ends here without a log line or a save.
    if (!isRestored) return;
    Log::Info("{} is restored from its receipt", productID);
    if (GameManager::instance) GameManager::instance->UpdateFinanceRate();
    player.SaveData();
}

}  // namespace velliora
