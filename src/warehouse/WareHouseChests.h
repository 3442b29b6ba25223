#pragma once

#include <vector>

#include "foundation/rewards/ItemReward.h"

namespace velliora {

/// Spends that many warehouse chests, and grants and saves what they hold. Returns the sum of each kind of reward,
/// reputation first; nothing if there are too few chests. The amounts depend on the restaurant, so one must be loaded.
std::vector<ItemReward> OpenWareHouseChests(int count);

}  // namespace velliora
