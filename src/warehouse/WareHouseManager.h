#pragma once

#include <string>
#include <vector>

#include "foundation/profile/Ranges.h"
#include "warehouse/WareHouseDataConfig.h"

namespace velliora {

/// One item on the board. Its cell is not kept.
struct WareHouseMaterialSave {
    WareHouseMaterialType wareHouseMaterialType{-1};  ///< No kind, until one is read.
    int level = 1;

    bool operator==(const WareHouseMaterialSave&) const = default;

    void Fields(auto& field) {
        field("wareHouseMaterialType", wareHouseMaterialType);
        field("level", level, Range<int>{1, WareHouseDataConfig::kTopLevel});
    }
};

/// How many more of one kind can be created, and until when that kind rests.
struct WHTabCreateSave {
    static constexpr int kMostCreations = 10;

    std::string strTimeTarget;  ///< Empty without a cooldown.
    int countCreate = 0;

    void Fields(auto& field) {
        field("strTimeTarget", strTimeTarget);
        field("countCreate", countCreate, Range<int>{0, kMostCreations});
    }
};

/// What the merge board holds, and the energy and the creations that feed it. Most changes are written at once.
class WareHouseManager {
public:
    static constexpr int countCreateMax = WHTabCreateSave::kMostCreations;
    static constexpr int countEnergyMax = 30;
    static constexpr double kCreateCooldownSeconds = 180;

    std::vector<WareHouseMaterialSave> wareHouseMaterialSaves;
    WHTabCreateSave biscuitCreateSave, melonCreateSave, candyCreateSave, sushiCreateSave, potatoCreateSave;
    int currentEnergy = 0;
    std::string targetTimeAddEnergy;  ///< When the next unit of energy arrives.
    float timeRemaining = 0;          ///< Seconds until then.
    int wareHouseChest = 0;
    bool moreThanEnergyMax = false;  ///< A bought refill lets energy stay above the cap.

    void LoadData();
    /// Energy comes back while the game is closed or in the background.
    void RefillForTimeAway();
    /// A damaged record reads as a board emptied, with no energy and no creation left, each coming back with time.
    void TakeLeast();
    void SaveData();
    std::string GetJsonData() const;
    void Update();

    void AddWareHouseMaterialSaves(const WareHouseMaterial& material, int level);
    void AddWareHouseMaterialSaves(WareHouseMaterialType type, int level);
    void RemoveWareHouseMaterialSaves(WareHouseMaterialType type, int level);
    void LevelUpWareHouseMaterial(WareHouseMaterialType type, int level);
    /// Turns two equal items into one of the next level or, from the top level, into a chest.
    void MergeMaterials(WareHouseMaterialType type, int level);
    /// Whether `level` lies beyond the top of the ladder.
    bool IsMaxLevel(WareHouseMaterialType type, int level) const;
    /// The items, highest level first.
    const std::vector<WareHouseMaterialSave>& GetListMaterialsSaver();

    int GetCountCreate(WareHouseMaterialType type) const;
    void ChangeCountCreate(WareHouseMaterialType type, int value);
    void ResetCountCreate(WareHouseMaterialType type);
    /// Starts the kind's cooldown.
    void SetTargetTime(WareHouseMaterialType type);
    std::string GetTargetTime(WareHouseMaterialType type) const;
    int GetMaxCount() const { return countCreateMax; }
    /// Takes a unit of energy and one of the kind's creations. The last of them starts its cooldown.
    void PayForCreation(WareHouseMaterialType type);
    /// Gives back one creation for each cooldown's length since the last one ended.
    void CatchUpCreations(WareHouseMaterialType type);
    /// Seconds; 0 or less once it is over.
    double GetCooldownLeft(WareHouseMaterialType type) const;
    /// The gems that end the kind's cooldown now.
    int GetSkipPrice(WareHouseMaterialType type) const;

    void ChangeCurrentEnergy(int value, bool overMax);
    void UsingEnergy();
    void SetTimeTargetAddEnergy();
    bool IsHaveEnergy() const { return currentEnergy > 0; }

    void ChangeWareHouseChest(int value);
    bool IsHaveEnoughChest(int value) const { return wareHouseChest >= value; }
    bool IsHasNotify() const;

    void Fields(auto& field) {
        field("wareHouseMaterialSaves", wareHouseMaterialSaves);
        field("biscuitCreateSave", biscuitCreateSave);
        field("melonCreateSave", melonCreateSave);
        field("candyCreateSave", candyCreateSave);
        field("sushiCreateSave", sushiCreateSave);
        field("potatoCreateSave", potatoCreateSave);
        field("currentEnergy", currentEnergy, kCounts);
        field("targetTimeAddEnergy", targetTimeAddEnergy);
        field("timeRemaining", timeRemaining, kStoredAmounts);  // Worked out anew every frame.
        field("wareHouseChest", wareHouseChest, kCounts);
        field("moreThanEnergyMax", moreThanEnergyMax);
    }

private:
    void MendRecord();
};

/// The player's own.
WareHouseManager& WareHouse();

}  // namespace velliora
