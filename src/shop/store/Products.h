#pragma once

#include <string_view>
#include <vector>

#include "platform/Store.h"

namespace velliora {

class GameManager;

/// The store's products: their ids, their kinds, and what each of them gives the player.
struct Products {
    static constexpr const char* product_Gem1 = "gem1";
    static constexpr const char* product_Gem2 = "gem2";
    static constexpr const char* product_Gem3 = "gem3";
    static constexpr const char* product_Gem4 = "gem4";
    static constexpr const char* product_Gem5 = "gem5";
    static constexpr const char* product_Gem6 = "gem6";
    static constexpr const char* product_Finance1 = "finance1";
    static constexpr const char* product_Finance2 = "finance2";
    static constexpr const char* product_Offline1_ios = "offline1_f";
    static constexpr const char* product_Offline1 = "offline1";
    static constexpr const char* product_Offline2 = "offline2";
    static constexpr const char* product_Offline3 = "offline3";
    static constexpr const char* product_Offline4 = "offline4";
    static constexpr const char* product_vip1pack = "vip_pack1";
    static constexpr const char* product_vip2pack = "vip_pack2";
    static constexpr const char* product_vip3pack = "vip_pack3";
    static constexpr const char* product_advancedChestPack = "advanced_chest";
    static constexpr const char* product_TimeSkip1Pack = "time_skip1";
    static constexpr const char* product_adsTicket1 = "ads_ticket_1";
    static constexpr const char* product_adsTicket2 = "ads_ticket_2";
    static constexpr const char* product_adsTicket3 = "ads_ticket_3";
    static constexpr const char* product_noads_ios = "remove_ads";
    static constexpr const char* product_noads = "no_ads";
    static constexpr const char* product_christmas_pack1 = "christmas_pack1";
    static constexpr const char* product_christmas_customer_pack1 = "christmas_customer_pack1";
    static constexpr const char* product_christmas_customer_pack2 = "christmas_customer_pack2";
    static constexpr const char* product_research_customer_pack1 = "research_customer_pack1";
    static constexpr const char* product_research_customer_pack2 = "research_customer_pack2";
    static constexpr const char* product_premium_researcher_pack1 = "research_premium_researcher_pack1";
    static constexpr const char* product_premium_researcher_pack2 = "research_premium_researcher_pack2";
    static constexpr const char* product_warehouse_DeliciousPack = "warehouse_pack1";
    static constexpr const char* product_warehouse_YummyPackage = "warehouse_pack2";
    static constexpr const char* product_warehouse_SuperTastyPackage = "combo_pack2";
    static constexpr const char* product_noads2 = "combo_pack1";

    // What the packs outside the catalogue hold.
    static constexpr int kChristmasCustomersOfPack1 = 180;
    static constexpr int kChristmasCustomersOfPack2 = 500;
    static constexpr int kReputationOfPack2 = 900;

    static bool IsApplePlatform();
    /// Those of this device's store.
    static std::vector<platform::ProductDefinition> Definitions();

    /// Gives the goods of one purchase.
    static void Grant(std::string_view productID, GameManager& game);
    /// Gives what a non-consumable holds for good. It needs no world, and doing it again changes nothing.
    static void GrantOwnership(std::string_view productID);
    /// Marks a pack that is sold once as bought, and gives back to every record what it holds for good and lost
    /// (outfits, cards, remove-ads, VIP marketing), but none of its counted goods. Doing it again changes nothing.
    static void RestoreOneTimePack(std::string_view productID);
};

}  // namespace velliora
