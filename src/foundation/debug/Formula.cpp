/*
 * Computes an upgrade price by summing level steps onto a base cost, then rounding down.
 */
#include "foundation/debug/Formula.h"

#include "engine/core/Format.h"

namespace velliora {

int Formula::GetCost2(int level, float baseCost, float costRate, float powerRate, float /*reduceRate*/) {
    return RoundedCost(level, baseCost, costRate, powerRate, 100);
}

int Formula::RoundedCost(int level, float baseCost, float costRate, float powerRate, float hundredsFrom) {
    constexpr int kGentleSteps = 2;
    float sum = 0;
    float rate = costRate;
    float growth = 0.8f;
    for (int step = 0; step < level - 1; ++step) {
        if (step < kGentleSteps) {
            sum += rate * baseCost;
            rate *= powerRate + 0.5f;
        } else {
            // From here the sum feeds itself. With base 100 and both rates 1, the sums for levels
            // 1 to 4 are 0, 100, 250 and 450, so level 4 costs 550, cut to 500 if hundredsFrom is
            // 500.
            sum += growth * sum;
            growth += 0.4f;
        }
    }
    const int cost = ToInt(sum + baseCost);
    return cost - cost % (sum + baseCost < hundredsFrom ? 10 : 100);
}

}  // namespace velliora
