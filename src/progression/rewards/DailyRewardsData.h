#pragma once

#include <vector>

#include "foundation/rewards/ItemReward.h"

namespace velliora {

/// One day of the login cycle. Its `collected` flag is stored as a setting of its own.
struct DailyRewards {
    int day = 1;
    bool collected = false;
    ItemReward reward;

    void Load();
    void Reset();
    void OnCollect();

    void Fields(auto& field) {
        field("day", day);
        field("reward", reward);
    }
};

/// The days of the login cycle, in order. Days count from 1.
struct DailyRewardsData {
    std::vector<DailyRewards> rewards;

    void Load();
    void Reset();
    void CollectDay(int day);
    bool IsCollectedDay(int day) const;
    const DailyRewards& GetDailyReward(int day) const;

    void Fields(auto& field) { field("rewards", rewards); }
};

}  // namespace velliora
