#pragma once

#include <vector>

#include "engine/data/Range.h"
#include "foundation/rewards/ItemReward.h"

namespace velliora::minigame {

/// A number of customers to seat, and what that is worth.
struct MinigameCheckPoint {
    float checkpoint = 0;
    ItemReward reward;

    void Fields(auto& field) {
        field.Required("checkpoint", checkpoint);
        field("amount", reward.amount, kAuthoredAmount<int>);
    }
};

/// The minigame's goals and prices.
struct MinigameDataAsset {
    std::vector<MinigameCheckPoint> checkPoints;  ///< Ascending.
    std::vector<float> MNTablePrice;              ///< One for each table; 0 is open from the start.

    void Fields(auto& field) {
        field("checkPoints", checkPoints);
        field("MNTablePrice", MNTablePrice, kAuthoredAmount<float>);
    }
};

}  // namespace velliora::minigame
