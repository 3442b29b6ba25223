/*
 * Builds one price ladder for each kind of material, finds entries by kind and level, and draws
 * chest rewards from a weighted table. The lookups return pointers into the ladder vectors, so
 * these must not change while a pointer is held. PanelWareHouse also compares such pointers to
 * tell whether two items match.
 */
#include "warehouse/WareHouseDataConfig.h"

#include "engine/core/Random.h"
#include "foundation/art/Art.h"

namespace velliora {
namespace {

/// Two items merge into one of the next level, so each level is worth twice the one before.
std::vector<WareHouseMaterial> MakeLadder(WareHouseMaterialType type) {
    std::vector<WareHouseMaterial> ladder;
    // Levels 1 to 5 are priced 1, 2, 4, 8 and 16.
    for (int level = 1, price = 1; level <= WareHouseDataConfig::kTopLevel; ++level, price *= 2) {
        ladder.push_back({type, EnumName(type) + std::to_string(level), price});
    }
    return ladder;
}

const WareHouseMaterial* Rung(const std::vector<WareHouseMaterial>& ladder, int level) {
    // Level 1 sits at index 0, hence the subtraction; level 0 and level 6 both give null.
    return level >= 1 && level <= std::ssize(ladder) ? &ladder[level - 1] : nullptr;
}

}  // namespace

WareHouseDataConfig::WareHouseDataConfig()
    : biscuit(MakeLadder(WareHouseMaterialType::Biscuit)),
      melon(MakeLadder(WareHouseMaterialType::Melon)),
      candy(MakeLadder(WareHouseMaterialType::Candy)),
      sushi(MakeLadder(WareHouseMaterialType::Sushi)),
      potato(MakeLadder(WareHouseMaterialType::Potato)) {}

const WareHouseMaterial* WareHouseDataConfig::GetWareHouseMaterial(WareHouseMaterialType type, int level) const {
    for (const auto* ladder : {&biscuit, &melon, &candy, &sushi, &potato}) {
        // front() needs a ladder that is not empty, which the constructor ensures by filling all
        // five.
        if (ladder->front().wareHouseMaterialType == type) return Rung(*ladder, level);
    }
    return nullptr;
}

const WareHouseMaterial* WareHouseDataConfig::Getbiscuit(int level) const {
    return Rung(biscuit, level);
}

const WareHouseMaterial* WareHouseDataConfig::Getmelon(int level) const {
    return Rung(melon, level);
}

const WareHouseMaterial* WareHouseDataConfig::Getcandy(int level) const {
    return Rung(candy, level);
}

const WareHouseMaterial* WareHouseDataConfig::Getsushi(int level) const {
    return Rung(sushi, level);
}

const WareHouseMaterial* WareHouseDataConfig::Getpotato(int level) const {
    return Rung(potato, level);
}

const ItemReward& WareHouseDataConfig::GetWareHouseReward() const {
    auto roll = static_cast<float>(Random::Range(0, 100));
    // With weights 50, 30 and 20, a roll of 60 passes the first row and leaves 10, which is below
    // 30, so the second row wins.
    for (const WareHouseReward& row : wareHouseRewards) {
        if (roll < row.persent) return row.reward;
        roll -= row.persent;
    }
    // On an empty table the index wraps round to a huge number and at() throws, where operator[]
    // would be undefined.
    return wareHouseRewards.at(wareHouseRewards.size() - 1).reward;
}

std::string WareHouseDataConfig::GetSpriteByName(std::string_view name) {
    return FindSprite(name);
}

}  // namespace velliora
