#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/numbers/BigNumber.h"

namespace velliora {

/// Prints cost curves to the log, for balancing. None of them is used in play.
class Test : public Behaviour {
public:
    void Bind(FieldReader& field) override;

    /// Levels 1 to 30 of the curve that the fields describe.
    void Calculate();
    void TestHireCost();
    void CalculateUpgradeCost();

    /// `Formula::GetCost2`, but in whole tens up to 500.
    static int GetCost2(int level, float baseCost, float costRate, float powerRate, float reduceRate);
    static BigNumber GetUnlockCost(int baseUnlockCost, int count);
    static BigNumber GetCost(int level, float baseCost, float costRate, float powerRate, float reduceRate);
    static int GetSkinDefaultPrice(int index);
    /// Compounds `increaseRate` per cent, `level` times.
    static BigNumber GetUpgradeCost(BigNumber baseCost, BigNumber level, BigNumber increaseRate);

    float baseCost = 0;
    float costRate = 0;
    float powerRate = 0;
};

}  // namespace velliora
