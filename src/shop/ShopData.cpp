/*
 * Builds the catalogue in the constructor as plain lists of offers and cards, then answers lookups
 * in them. Small helpers fill the fields that one kind of offer uses and leave the others at their
 * defaults, so a price means dollars in some lists and gems in others. The platform is settled
 * before loading, because two product ids depend on it. Lookups return pointers to entries of
 * these lists, so reloading or resizing a list can invalidate pointers taken earlier. Gift code
 * items bypass the lists and get their pictures from a table of their own.
 */
#include "shop/ShopData.h"

#include <climits>

#include "engine/core/Device.h"
#include "engine/core/Find.h"
#include "foundation/art/Art.h"

namespace velliora {
namespace {

ItemReward Item(ItemType type, int amount, std::string sprite = {}) {
    return {.type = type, .spr = std::move(sprite), .amount = amount};
}

/// One chest or box, for gems.
OfferData Box(OfferID id, ItemType type, const char* icon, const char* title, int titleText, float gems) {
    // No productID is set, because these are paid for in gems and not through the store. The
    // reward carries no picture of its own; only the offer has the icon.
    return {.icon = icon,
            .titleDeal = title,
            .titleDealLocalizeID = titleText,
            .offerID = id,
            .itemRewards = {Item(type, 1)},
            .price = gems};
}

/// A heap of one thing, from the store.
OfferData Heap(OfferID id, const char* icon, const char* product, float dollars, ItemType type, int amount) {
    // The icon serves twice, for the offer and for its single reward: Gem1 shows GemPack02 both in
    // the shop and among the rewards.
    return {
        .icon = icon, .offerID = id, .itemRewards = {Item(type, amount, icon)}, .price = dollars, .productID = product};
}

// Sets no icon for the offer; the pictures come with the items. `items` is taken by value, so a
// caller can pass a temporary or reuse one list for several packages.
OfferData Package(OfferID id, const char* title, const char* product, float dollars, std::vector<ItemReward> items) {
    return {.titleDeal = title, .offerID = id, .itemRewards = std::move(items), .price = dollars, .productID = product};
}

// The key goes into productID although the price is in gems, and itemRewards stays empty. A caller
// therefore cannot take a filled productID as proof that the store sells the offer.
OfferData TimeTravel(OfferID id, const char* icon, const char* key, const char* title, float gems) {
    return {.icon = icon, .titleDeal = title, .offerID = id, .price = gems, .productID = key};
}

/// `items`, followed by `amount` of each of the warehouse's top materials.
std::vector<ItemReward> WithMaterials(int amount, std::vector<ItemReward> items = {}) {
    using enum ItemType;
    // The enumerator's name doubles as the picture's name, so renaming a material also changes the
    // picture asked for. WithMaterials(10, {gems}) gives six rewards: the gems first, then ten of
    // each of the five materials.
    for (const ItemType material : {Biscuit5, Candy5, Melon5, Potato5, Sushi5})
        items.push_back(Item(material, amount, EnumName(material)));
    return items;
}

// Matches one item type up to and including largestAmount. Without a limit the row fits whatever
// amount the gift holds.
struct GiftPicture {
    ItemType type;
    const char* sprite;
    int largestAmount = INT_MAX;
};

// The first fitting row wins, so rows of one type must stand in rising order of their limits. With
// the 1500 row first, a gift of 50 gems would get the picture meant for the largest heap.
constexpr GiftPicture kGiftPictures[] = {
    {ItemType::Gem, "GemPack01", 100},
    {ItemType::Gem, "GemPack02", 400},
    {ItemType::Gem, "GemPack03BestDeal", 1500},
    {ItemType::FreeChest, "chest_3"},
    {ItemType::NormalChest, "chest_2"},
    {ItemType::AdvancedChest, "chest_1"},
    {ItemType::TimeSkip_1H, "timeTravel_1"},
    {ItemType::TimeSkip_4H, "timeTravel_2"},
    {ItemType::TimeSkip_24H, "timeTravel_3"},
    {ItemType::ADTicket, "ticket_1", 15},
    {ItemType::ADTicket, "ticket_2", 30},
    {ItemType::ADTicket, "ticket_3", 70},
    {ItemType::NormalSkinBox, "1"},
    {ItemType::AdvancedSkinBox, "2"},
    {ItemType::ExpertSkinBox, "3"},
};

}  // namespace

// Devices other than an iPhone get the catalogue with the other store's ids.
ShopData::ShopData() : ShopData(Device::Platform() == DevicePlatform::IPhone) {}

// isApple is set in the initialiser, ahead of the loaders, because LoadCards and LoadIAPPackages
// read it. The loaders do not use each other's lists, so their order is free.
ShopData::ShopData(bool onApple) : isApple(onApple) {
    LoadChests();
    LoadGemPacks();
    LoadCards();
    LoadIAPPackages();
    LoadAdTickets();
    LoadTimeTravel();
    LoadSkinBoxes();
    LoadResearcherPacks();
}

void ShopData::LoadChests() {
    chestOfferDatas = {
        Box(OfferID::FreeChest, ItemType::FreeChest, "chest_3", "Free", 166, 0),
        Box(OfferID::NormalChest, ItemType::NormalChest, "chest_2", "Normal", 165, 200),
        Box(OfferID::AdvancedChest, ItemType::AdvancedChest, "chest_1", "Advanced", 164, 500),
    };
}

void ShopData::LoadGemPacks() {
    gemOfferDatas = {
        Heap(OfferID::GemAds, "GemPack01", "", 0.99f, ItemType::Gem, 30),
        Heap(OfferID::Gem1, "GemPack02", "gem1", 0.99f, ItemType::Gem, 100),
        Heap(OfferID::Gem2, "GemPack03BestDeal", "gem2", 2.99f, ItemType::Gem, 400),
        Heap(OfferID::Gem3, "GemPack04", "gem3", 9.99f, ItemType::Gem, 1500),
        Heap(OfferID::Gem4, "GemPack05", "gem4", 19.99f, ItemType::Gem, 3500),
        Heap(OfferID::Gem5, "GemPack06", "gem5", 49.99f, ItemType::Gem, 10000),
    };
}

// The effect decides how the number before the price is read: 3 on an OFFLINE_TIME card means
// three hours, 50 on a FINANCIAL_MANAGER card means 50 per cent. The price is finished text,
// unlike the number in OfferData. Only the first card's product id differs between platforms.
void ShopData::LoadCards() {
    using enum CardIAPType;
    using enum CardIapProductType;
    // Name and its text id, id, icon, effect, offer, description and its text id, hours or per cent, price, product.
    cardIAPList = {
        {"DEPUTY WORDEN", 0, 0, "cardiap_1", OFFLINE_TIME, OFFLINE_TIME_1,
         "Assists the warden with administrative tasks and will make the restaurant work longer while you're not "
         "playing.",
         184, 1, "2.99$", isApple ? "offline1_f" : "offline1"},
        {"Tarnwick", 0, 1, "cardiap_2", OFFLINE_TIME, OFFLINE_TIME_2,
         "Thanks to his experience in other restaurant, the officer will make the restaurant work longer while you're "
         "not playing.",
         185, 3, "4.99$", "offline2"},
        {"Pellowen", 0, 2, "cardiap_3", OFFLINE_TIME, OFFLINE_TIME_3,
         "This director knows how to manage a restaurant with a firm hand and will make the restaurant work for quite "
         "a long time while you're not playing.",
         186, 7, "9.99$", "offline3"},
        {"Moradine", 0, 3, "cardiap_4", OFFLINE_TIME, OFFLINE_TIME_4,
         "This guy is very good at doing what he knows best, and will make the restaurant work for a long time while "
         "you're not playing.",
         187, 12, "19.99$", "offline4"},
        {"ACCOUNTANT", 0, 4, "cardiap_5", FINANCIAL_MANAGER, FINANCIAL_MANAGER_50,
         "This civil servant will use small accounting tricks to permanently increase profits.", 188, 50, "5.99$",
         "finance1"},
        {"FINANCE EXPERT", 0, 5, "cardiap_6", FINANCIAL_MANAGER, FINANCIAL_MANAGER_100,
         "This professional swindler won't hesitate to manipulate the numbers to permanently and considerably "
         "inscrease profits.",
         189, 100, "9.99$", "finance2"},
    };
}

void ShopData::LoadIAPPackages() {
    using enum ItemType;
    // Shared by several packages, each of which receives its own copy.
    const ItemReward noAds = Item(RemoveAds, 1, "remove-ads");
    const ItemReward goldenSuit = Item(GodenSuit, 1, "golden_suit");
    // A product id should occur once across the packages, gem packs and ad tickets, because
    // GetOfferDataByProductID stops at the first list with a match.
    IAPPackages = {
        Package(OfferID::Vip1Pack, "OFFER FOR BEGINNERS", "vip_pack1", 9.99f,
                {Item(Gem, 1000, "GemPack06"), Item(PremiumSuit, 1, "premium_suit"), Item(OfflineTime, 1, "cardiap_1"),
                 Item(IncreaseProfit, 50, "cardiap_5")}),
        Package(OfferID::Vip2Pack, "OFFER FOR EXPERTS", "vip_pack2", 19.99f,
                {Item(Gem, 3000, "GemPack06"), goldenSuit, Item(OfflineTime, 3, "cardiap_2"),
                 Item(IncreaseProfit, 100, "cardiap_6")}),
        Package(OfferID::Vip3Pack, "OFFER FOR PROS", "vip_pack3", 49.99f,
                {Item(Gem, 10000, "GemPack06"), noAds, goldenSuit, Item(OfflineTime, 12, "cardiap_4"),
                 Item(IncreaseProfit, 150, "cardiap_7"), Item(VIPMarketing, 1, "icon-vipmarketing")}),
        Package(OfferID::NoAds, "REMOVE ADS", isApple ? "remove_ads" : "no_ads", 14.99f, {noAds}),
        Package(OfferID::AdvancedChestPack, "CHEST PACK", "advanced_chest", 19.99f,
                {Item(Gem, 3000, "GemPack06"), Item(AdvancedChest, 15, "chest_1")}),
        Package(OfferID::TimeSkipPack, "HYPERSPACE OFFER", "time_skip1", 19.99f,
                {Item(TimeSkip_4H, 6, "timeTravel_2"), Item(TimeSkip_24H, 9, "timeTravel_3")}),
        Package(OfferID::NoAds2, "REMOVE ADS", "combo_pack1", 19.99f, {noAds, Item(Researcher, 2, "Researcher_Icon")}),
        Package(OfferID::WareHouse_DeliciousPackage, "DELICIOUS PACKAGE", "warehouse_pack1", 9.99f, WithMaterials(6)),
        Package(OfferID::WareHouse_YummyPackage, "YUMMY PACKAGE", "warehouse_pack2", 19.99f, WithMaterials(15)),
        Package(OfferID::WareHouse_SuperTastyPackage, "SUPER TASTY PACKAGE", "combo_pack2", 19.99f,
                WithMaterials(10, {Item(Gem, 1000, "GemPack04")})),
    };
}

// The amounts 15, 30 and 70 are also the ticket limits in kGiftPictures, so a gift as large as a
// pack shows that pack's picture. Change both together.
void ShopData::LoadAdTickets() {
    adTicketDatas = {
        Heap(OfferID::ADTicket1, "ticket_1", "ads_ticket_1", 1.99f, ItemType::ADTicket, 15),
        Heap(OfferID::ADTicket2, "ticket_2", "ads_ticket_2", 2.99f, ItemType::ADTicket, 30),
        Heap(OfferID::ADTicket3, "ticket_3", "ads_ticket_3", 9.99f, ItemType::ADTicket, 70),
    };
}

void ShopData::LoadTimeTravel() {
    timeTravelDatas = {
        TimeTravel(OfferID::TimeTrave_1H, "timeTravel_1", "TimeSkip_1H", "1 HOUR", 100),
        TimeTravel(OfferID::TimeTrave_4H, "timeTravel_2", "TimeSkip_4H", "4 HOURS", 200),
        TimeTravel(OfferID::TimeTrave_24H, "timeTravel_3", "TimeSkip_24H", "24 HOURS", 300),
    };
}

void ShopData::LoadSkinBoxes() {
    skinBoxDatas = {
        Box(OfferID::NormalSkinBox, ItemType::NormalSkinBox, "skin_1", "Normal", 0, 300),
        Box(OfferID::AdvancedSkinBox, ItemType::AdvancedSkinBox, "skin_2", "Advanced", 0, 700),
        Box(OfferID::ExpertSkinBox, ItemType::ExpertSkinBox, "skin_3", "Expert", 0, 1200),
    };
}

// Both packs hold the same two rewards and differ only in their ids. They have a list of their
// own, which GetOfferDataByProductID does not search; GetResearcherPackByProductId does.
void ShopData::LoadResearcherPacks() {
    const std::vector<ItemReward> items = {Item(ItemType::Researcher, 1, "Researcher_Icon"),
                                           Item(ItemType::Reputation_IncreasePercent, 30, "Reputation_Icon")};
    researcherPackDatas = {
        Package(OfferID::ResearcherPack1, "", "research_premium_researcher_pack1", 4.99f, items),
        Package(OfferID::ResearcherPack2, "", "research_premium_researcher_pack2", 4.99f, items),
    };
}

const CardIAP* ShopData::GetCardByID(int cardID) const {
    return FindBy(cardIAPList, &CardIAP::id, cardID);
}

// Compares the card's productType, not an OfferID, in spite of the method's name.
const CardIAP* ShopData::GetCardByOfferID(CardIapProductType type) const {
    return FindBy(cardIAPList, &CardIAP::productType, type);
}

// The id must be the one for this platform: in the Apple catalogue "offline1_f" finds the first
// card, while "offline1" finds none.
const CardIAP* ShopData::GetOfferCardIAPDataByProductID(std::string_view productID) const {
    return FindBy(cardIAPList, &CardIAP::productID, productID);
}

const OfferData* ShopData::GetIAPPackageByOfferID(OfferID id) const {
    return FindBy(IAPPackages, &OfferData::offerID, id);
}

// Cards, chests, skin boxes, time travel and researcher packs are not covered, so the key
// "TimeSkip_1H" gives null here. "vip_pack1" is found in the last of the three lists.
const OfferData* ShopData::GetOfferDataByProductID(std::string_view productID) const {
    for (const auto* offers : {&gemOfferDatas, &adTicketDatas, &IAPPackages}) {
        if (const OfferData* offer = FindBy(*offers, &OfferData::productID, productID)) return offer;
    }
    return nullptr;
}

const OfferData* ShopData::GetResearcherPackByProductId(std::string_view id) const {
    return FindBy(researcherPackDatas, &OfferData::productID, id);
}

// For 250 gems the row up to 100 is too small and the row up to 400 fits, giving GemPack02. The
// amount itself is passed on unchanged.
ItemReward ShopData::GetItemRewardFromGift(const ItemPackage& item) const {
    for (const GiftPicture& picture : kGiftPictures) {
        if (picture.type == item.type && item.amount <= picture.largestAmount)
            return Item(item.type, item.amount, picture.sprite);
    }
    // Reached by types without a row and by amounts above the last limit, such as 2000 gems or 71
    // tickets. The reward is still whole but has no picture.
    return Item(item.type, item.amount);
}

std::string ShopData::GetSpriteByName(std::string_view name) {
    return FindSprite(name);
}

}  // namespace velliora
