/*
 * Runs the art names held in the config tables through the lookup functions of the data classes
 * that own them and expects each lookup to return the full name. ProfileTest supplies the loaded
 * config, and the tests only read from it. Most names go through ExpectFound as they stand, while
 * recipe names are first cut down to the short key their lookups take. A failed expectation does
 * not stop a loop, so one run reports all the names that are missing.
 */
#include <gmock/gmock.h>

#include "event/EventDataAsset.h"
#include "event/EventStaffDataAsset.h"
#include "progression/outfits/SkinItemData.h"
#include "progression/research/ResearchData.h"
#include "shop/ShopData.h"
#include "support/ProfileTest.h"
#include "warehouse/WareHouseDataConfig.h"

namespace velliora {
namespace {

/// Much of this art is first shown hours into the game, where a misspelt name would go unnoticed.
class CatalogueArt : public ProfileTest {
protected:
    /// An empty name stands for no art, which is allowed.
    static void ExpectFound(std::string (*find)(std::string_view), const std::string& name) {
        // For an empty name this still calls the lookup, so it passes only as long as an empty
        // name is answered with an empty string.
        EXPECT_EQ(find(name), name);
    }
};

TEST_F(CatalogueArt, EveryRecipeAndOutfitHasItsPictureAndModel) {
    // Drops everything up to the first slash, so "Food/Soup" becomes "Soup". Without a slash, find
    // gives npos, npos + 1 wraps to 0 and the whole name is kept.
    const auto keyOf = [](const std::string& art) { return art.substr(art.find('/') + 1); };
    for (const GroupResearchData& group : Config().researchDataConfig->groupResearches) {
        for (const Research& recipe : group.researches) {
            // The recipe lookups take the short key but must return the name with its folder, so
            // ExpectFound, which passes and expects the same string, does not fit here.
            EXPECT_EQ(ResearchData::GetSpriteByName(keyOf(recipe.icon)), recipe.icon);
            EXPECT_EQ(ResearchData::GetObjFoodByName(keyOf(recipe.objFood)), recipe.objFood);
        }
    }
    for (const SkinItem& outfit : Config().skinDataConfig->AllSkins) {
        ExpectFound(SkinItemData::GetSpriteByName, outfit.skinIcon);
        ExpectFound(SkinItemData::GetMeshByName, outfit.workMesh);
    }
    // An unknown name must come back empty. Without these two lines, a lookup that merely echoed
    // its argument would pass the whole loop above.
    EXPECT_EQ(SkinItemData::GetSpriteByName("Chef_99"), "");
    EXPECT_EQ(SkinItemData::GetMeshByName("Chef_99"), "");
}

TEST_F(CatalogueArt, EverythingSoldOrMergedHasItsPicture) {
    const ShopData& shop = *Config().shopConfig;
    for (const auto* offers : {&shop.chestOfferDatas, &shop.gemOfferDatas, &shop.IAPPackages, &shop.adTicketDatas,
                               &shop.timeTravelDatas, &shop.skinBoxDatas, &shop.researcherPackDatas}) {
        for (const OfferData& offer : *offers) {
            ExpectFound(ShopData::GetSpriteByName, offer.icon);
            for (const ItemReward& item : offer.itemRewards) ExpectFound(ShopData::GetSpriteByName, item.spr);
        }
    }
    for (const CardIAP& card : shop.cardIAPList) ExpectFound(ShopData::GetSpriteByName, card.icon);

    const WareHouseDataConfig& goods = *Config().wareHouseDataConfig;
    for (const auto* ladder : {&goods.biscuit, &goods.melon, &goods.candy, &goods.sushi, &goods.potato}) {
        for (const WareHouseMaterial& rung : *ladder) ExpectFound(WareHouseDataConfig::GetSpriteByName, rung.icon);
    }
}

TEST_F(CatalogueArt, TheEventsRewardsAndCharactersHaveTheirs) {
    for (const MissionTarget& mission : Config().eventDataConfig->GetEventData(EventID::Christmas)->missionCustomers) {
        ExpectFound(EventDataAsset::GetSpriteByName, mission.reward.spr);
    }
    for (const SpecialCharacterInfo& character : Config().eventStaffData->eventStaffs) {
        // One icon name has to be found by both the on and the off lookup.
        ExpectFound(EventStaffDataAsset::GetSpriteOnByName, character.skinIcon);
        ExpectFound(EventStaffDataAsset::GetSpriteOffByName, character.skinIcon);
        ExpectFound(EventStaffDataAsset::GetMeshByName, character.workMesh);
        ExpectFound(EventStaffDataAsset::GetAvatarByName, character.avatar);
        ExpectFound(EventStaffDataAsset::GetAvatarByName, character.workAvatar);
    }
}

}  // namespace
}  // namespace velliora
