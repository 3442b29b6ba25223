#pragma once

#include <string_view>
#include <vector>

#include "progression/cards/CardIAP.h"
#include "shop/ItemPackage.h"
#include "shop/OfferData.h"

namespace velliora {

/// The catalogue of everything that the shop sells.
class ShopData {
public:
    std::vector<OfferData> chestOfferDatas;
    std::vector<OfferData> gemOfferDatas;
    std::vector<CardIAP> cardIAPList;
    std::vector<OfferData> IAPPackages;
    std::vector<OfferData> adTicketDatas;
    std::vector<OfferData> timeTravelDatas;
    std::vector<OfferData> skinBoxDatas;
    std::vector<OfferData> researcherPackDatas;

    /// The catalogue of the device that the game runs on.
    ShopData();
    /// Apple's store knows two of the products by other ids.
    explicit ShopData(bool onApple);

    void LoadIAPPackages();
    void LoadResearcherPacks();

    const CardIAP* GetCardByID(int cardID) const;
    const CardIAP* GetCardByOfferID(CardIapProductType type) const;
    const CardIAP* GetOfferCardIAPDataByProductID(std::string_view productID) const;
    const OfferData* GetIAPPackageByOfferID(OfferID id) const;
    /// Searches the gem packs, the ad tickets and the packages.
    const OfferData* GetOfferDataByProductID(std::string_view productID) const;
    const OfferData* GetResearcherPackByProductId(std::string_view id) const;
    /// A gift code's item as a reward, with a picture to suit its amount.
    ItemReward GetItemRewardFromGift(const ItemPackage& item) const;
    /// Empty when there is no such picture.
    static std::string GetSpriteByName(std::string_view name);

private:
    void LoadChests();
    void LoadGemPacks();
    void LoadCards();
    void LoadAdTickets();
    void LoadTimeTravel();
    void LoadSkinBoxes();

    bool isApple;
};

}  // namespace velliora
