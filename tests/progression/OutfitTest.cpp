/*
 * Checks the staff outfits kept by SkinManager: the catalogue, who wears what, and outfits earned
 * by adverts or bought as a set. Owning is shared by the worlds, while wearing is recorded for a
 * world, a kind of staff and an index within that kind. Tests therefore switch worlds and restart
 * between a change and its check. An index of -1 in the record, or -1 as a returned id, means that
 * nothing is worn there.
 */
#include <set>

#include "progression/outfits/SkinManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

class OutfitTest : public ProfileTest {
protected:
    static SkinManager& Outfits() { return *Player().skinManager; }
};

TEST_F(OutfitTest, EachKindOpensWithItsDefaultAndIdsAreUnique) {
    using enum StaffID;
    std::set<int> ids;
    for (const StaffID kind : {Lobby_Receptioner, Chef, Waiter, Cleaner, Bartender, Barista}) {
        const auto outfits = Outfits().GetListSkinConfigByStaffType(kind);
        // The default has to come first in its list; at(0) throws if a kind has no outfits.
        EXPECT_EQ(outfits.at(0)->skinType, SkinType::Default);
        for (const SkinItem* outfit : outfits) ids.insert(outfit->id);
    }
    // The set drops repeated ids, so one id used by two outfits would leave it short of 56.
    EXPECT_EQ(ids.size(), 56u);
}

TEST_F(OutfitTest, IsOwnedEverywhereAndWornWorldByWorld) {
    Outfits().UpdateSkin(17, 1);
    Outfits().UpdateSkin(32, 1);
    Player().ChangeSelectedWorld(2);
    EXPECT_TRUE(Outfits().IsContainSkin(17));
    EXPECT_FALSE(Outfits().IsSkinUsed(17));
    // Puts the same outfit on index 0 in world 2. Back in world 1 it must still be on index 1,
    // with index 0 bare.
    Outfits().UpdateSkin(17, 0);
    Player().ChangeSelectedWorld(1);
    Restart();
    EXPECT_EQ(Outfits().GetMesh(StaffID::Chef, 1), "Chef_1");
    EXPECT_EQ(Outfits().GetSkinIDInIndex(0, StaffID::Chef), -1);

    Outfits().UnUseSkin(1, StaffID::Waiter);
    Restart();
    EXPECT_FALSE(Outfits().GetSkinConfig(1, StaffID::Waiter));
    // Undressing waiter 1 must leave the chef with the same index alone.
    EXPECT_EQ(Outfits().GetSkinIDInIndex(1, StaffID::Chef), 17);
}

TEST_F(OutfitTest, AdsCountTowardsAnOutfitAcrossRestarts) {
    // One advert is enough for outfit 17, which goes straight to the owned list. Outfit 24 needs
    // three, so after two it is only counted in skinDataSavesVideo.
    for (const int id : {17, 24, 24}) Outfits().WatchedAdsToGetSkin(id);
    EXPECT_EQ(Saved("SkinManagerSave"),
              R"({"skinDataSaves":[{"id":17,"indexStaffUsing":-1,"isUsing":false,"world":1}],)"
              R"("skinDataSavesVideo":[{"id":24,"adsCount":2}]})");
    Restart();
    EXPECT_EQ(Outfits().GetAdsNeedToUnlock(*Outfits().GetSkinConfigByID(24)), 1);
    Outfits().WatchedAdsToGetSkin(24);
    EXPECT_TRUE(Outfits().IsContainSkin(24));
    // The count is removed once the outfit is owned, so an id does not stay in both lists.
    EXPECT_FALSE(Outfits().IsContainSkinVideo(24));
}

TEST_F(OutfitTest, ASuitSetIsStoredAtOnceAndAnUnknownOutfitIsKept) {
    Outfits().AddSkin(14);
    Outfits().OnGoldenSuitPurchased();
    // Loads the stored record again with no further step to save it, so the purchase must have
    // been written by itself.
    Reload();
    for (const int id : {1, 2, 3, 4, 5, 6, 14}) EXPECT_TRUE(Outfits().IsContainSkin(id)) << id;
    // The six outfits of the set plus 14, which is kept although the catalogue does not know it.
    EXPECT_EQ(Outfits().skinDataSaves.size(), 7u);
    Outfits().UpdateSkin(14, 0);
    EXPECT_EQ(Outfits().GetMesh(StaffID::Manager, 0), "");
}

}  // namespace
}  // namespace velliora
