#pragma once

#include <cstddef>
#include <vector>

namespace velliora {

/// The figures from which a designer works out an item's prices.
struct ModelCostConfig {
    int id = 0;
    int unlockPrice = 0;
    int baseCost = 0;
    float costRate = 0;
    float powerRate = 0;
    int levelMax = 0;
    int powerEnergy = 0;
};

/// The figures from which a designer works out a room's prices.
struct RoomCostConfig {
    /// Throws std::out_of_range for a count that has no cost.
    int GetUnlockCost(int buildingCount) const { return unlockCosts.at(static_cast<std::size_t>(buildingCount)); }

    float buildTime = 0;
    std::vector<int> unlockCosts;
    int powerEnergy = 0;
};

/// A cost curve for balancing: gentle for three levels, then ever steeper.
class Formula {
public:
    /// In whole tens below 100, in whole hundreds from there.
    static int GetCost2(int level, float baseCost, float costRate, float powerRate, float reduceRate);
    /// In whole tens below `hundredsFrom`, in whole hundreds from there.
    static int RoundedCost(int level, float baseCost, float costRate, float powerRate, float hundredsFrom);
};

}  // namespace velliora
