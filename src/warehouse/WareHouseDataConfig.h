#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/data/Range.h"
#include "foundation/rewards/ItemReward.h"

namespace velliora {

NAMED_ENUM(WareHouseMaterialType, Biscuit, Melon, Candy, Sushi, Potato);

/// One level of one kind of material.
struct WareHouseMaterial {
    WareHouseMaterialType wareHouseMaterialType = WareHouseMaterialType::Biscuit;
    std::string icon;
    int priceSale = 0;  ///< The reputation that selling one pays.
};

/// One thing that a warehouse chest may hold. The restaurant decides the amount.
struct WareHouseReward {
    ItemReward reward;
    float persent = 0;

    void Fields(auto& field) {
        field("reward", reward);
        field("persent", persent, kAuthoredAmount<float>);
    }
};

/// The materials of the merge board, and what its chests hold.
struct WareHouseDataConfig {
    static constexpr int kTopLevel = 5;

    // Level 1 comes first.
    std::vector<WareHouseMaterial> biscuit, melon, candy, sushi, potato;
    std::vector<WareHouseReward> wareHouseRewards;

    WareHouseDataConfig();

    /// Levels count from 1. Null for a kind or a level that does not exist.
    const WareHouseMaterial* GetWareHouseMaterial(WareHouseMaterialType type, int level) const;
    const WareHouseMaterial* Getbiscuit(int level) const;
    const WareHouseMaterial* Getmelon(int level) const;
    const WareHouseMaterial* Getcandy(int level) const;
    const WareHouseMaterial* Getsushi(int level) const;
    const WareHouseMaterial* Getpotato(int level) const;

    /// Draws a row by weight. What the weights leave short of 100 goes to the last row.
    const ItemReward& GetWareHouseReward() const;
    /// Empty when there is no such picture.
    static std::string GetSpriteByName(std::string_view name);

    void Fields(auto& field) { field("wareHouseRewards", wareHouseRewards); }
};

}  // namespace velliora
