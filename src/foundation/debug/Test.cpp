/*
 * Connects three optional buttons to price tables that go to the log. The first table uses the
 * bound fields, while the other two use fixed inputs. Each table is collected into one text first,
 * so it appears as a single log entry.
 */
#include "foundation/debug/Test.h"

#include <cmath>

#include "engine/scene/Scripting.h"
#include "foundation/debug/DebugTools.h"
#include "foundation/debug/Formula.h"

namespace velliora {
namespace {

void PrintLevels(int lastLevel, auto costOf) {
    std::string text;
    for (int level = 1; level <= lastLevel; ++level) {
        text += fmt::format("Level {} ===== {}\n", level, BigNumber(costOf(level)).ToString());
    }
    Log::Info("{}", text);
}

}  // namespace

REGISTER_BEHAVIOUR(Test);

void Test::Bind(FieldReader& field) {
    field("baseCost", baseCost);
    field("costRate", costRate);
    field("powerRate", powerRate);
    BindButton(field, "btnCalculate", this, [this] { Calculate(); });
    BindButton(field, "btnHireCost", this, [this] { TestHireCost(); });
    BindButton(field, "btnUpgradeCost", this, [this] { CalculateUpgradeCost(); });
}

void Test::Calculate() {
    PrintLevels(30, [this](int level) { return GetCost2(level, baseCost, costRate, powerRate, 0); });
}

void Test::TestHireCost() {
    std::string text;
    for (int index = 0; index <= 15; ++index) text += fmt::format("ID_{} = {}\n", index, GetSkinDefaultPrice(index));
    Log::Info("{}", text);
}

void Test::CalculateUpgradeCost() {
    // Level 1 already includes one increase: the list starts at 10.06, then 10.12.
    PrintLevels(100, [](int level) { return GetUpgradeCost(10, level, 0.6); });
}

int Test::GetCost2(int level, float baseCost, float costRate, float powerRate, float /*reduceRate*/) {
    return Formula::RoundedCost(level, baseCost, costRate, powerRate, 500);
}

BigNumber Test::GetUnlockCost(int /*baseUnlockCost*/, int /*count*/) {
    return 500;
}

BigNumber Test::GetCost(int level, float baseCost, float costRate, float powerRate, float reduceRate) {
    // For level 4, powerRate 2, costRate 1 and baseCost 100 this is 16 + 100 = 116, cut to 110
    // below. The reduction then divides: a reduceRate of 100 halves the price to 55, and 0 leaves
    // it alone.
    const int cost = ToInt(std::pow(std::pow(static_cast<float>(level), powerRate), costRate) + baseCost);
    return static_cast<float>(cost - cost % 10) * 100 / (reduceRate + 100);
}

int Test::GetSkinDefaultPrice(int index) {
    // The power is truncated before scaling, which keeps prices in whole steps of 200: indices 0
    // to 3 give 200, 600, 1600 and 3600.
    return ToInt((index + std::trunc(std::pow(2.5, index))) * 200);
}

BigNumber Test::GetUpgradeCost(BigNumber baseCost, BigNumber level, BigNumber increaseRate) {
    baseCost.normalize();
    increaseRate.normalize();
    // Each step takes its percentage from the cost already raised, not from the starting cost.
    for (int step = 0; BigNumber(step) < level; ++step) baseCost.Add((baseCost * increaseRate).Divide(100));
    return baseCost;
}

}  // namespace velliora
