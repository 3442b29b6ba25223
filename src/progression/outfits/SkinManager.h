#pragma once

#include <string>
#include <vector>

#include "foundation/profile/Ranges.h"
#include "progression/outfits/SkinItemData.h"

namespace velliora {

/// An owned outfit, and who wears it in one world.
struct SkinDataSave {
    static constexpr int kNobody = -1;

    int id = 0;
    int indexStaffUsing = kNobody;  ///< Among the hired staff of the outfit's kind.
    bool isUsing = false;
    int world = 1;

    /// Whether somebody wears it in the selected world.
    bool IsSkillUsing() const;

    void Fields(auto& field) {
        field("id", id);
        field("indexStaffUsing", indexStaffUsing, Range<int>{kNobody, INT_MAX});
        field("isUsing", isUsing);
        field("world", world, kWorldIDs);
    }
};

/// The ads watched so far towards an outfit.
struct SkinDataSaveVideo {
    int id = 0;
    int adsCount = 0;

    void Fields(auto& field) {
        field("id", id);
        field("adsCount", adsCount, kCounts);
    }
};

/// Which outfits the player owns, in all worlds at once, and who wears them, world by world.
class SkinManager {
public:
    static constexpr int kNoSkin = -1;

    std::vector<SkinDataSave> skinDataSaves;
    std::vector<SkinDataSaveVideo> skinDataSavesVideo;

    void LoadData();
    void SaveData();

    const std::vector<SkinItem>& GetSkinList() const;
    const SkinItem* GetSkinConfigByID(int findID) const;
    /// Manager, who has no outfits, for an id outside the catalogue.
    StaffID GetStaffTypeByID(int id) const;
    std::vector<const SkinItem*> GetListSkinConfigByStaffType(StaffID type) const;

    bool IsContainSkin(int id) const;
    void AddSkin(int newID);
    /// Puts an outfit on a worker of the selected world, which also makes it owned.
    void UpdateSkin(int skinID, int indexStaff);
    void UnUseSkin(int indexStaff, StaffID staffType);
    bool IsSkinUsed(int id) const;

    // What a worker of the selected world wears: kNoSkin, null or an empty name without an outfit.
    int GetSkinIDInIndex(int indexStaff, StaffID staffType) const;
    const SkinItem* GetSkinConfig(int indexStaff, StaffID staffType) const;
    std::string GetMesh(StaffID charaterType, int indexStaff) const;
    std::string GetSpriteIconFromSaver(StaffID staffType, int indexStaff) const;

    // Each grants its set unless the purchase is already recorded, so record it afterwards.
    void OnPremiumSuitPurchased();
    void OnGoldenSuitPurchased();
    /// Gives each outfit of a bought set that is not owned; one that is stays as it is, worn or not.
    void RestoreSuits(SkinType type);

    void WatchedAdsToGetSkin(int skinID);
    bool IsContainSkinVideo(int id) const;
    int GetAdsNeedToUnlock(const SkinItem& skin) const;
    bool IsEnoughAdsToUnlockSkin(int skinID, int adsCount) const;

    void Fields(auto& field) {
        field("skinDataSaves", skinDataSaves);
        field("skinDataSavesVideo", skinDataSavesVideo);
    }

private:
    bool IsWornBy(const SkinDataSave& save, int indexStaff, StaffID staffType) const;
    void GrantSuits(SkinType type);

    bool IsChangeData = false;
};

}  // namespace velliora
