/*
 * Pins down how amounts, times and prices are computed and shown. Most checks are tables of an
 * input and its expected text, chosen at the points where a unit, a suffix or a rounding changes.
 */
#include <cmath>
#include <limits>

#include "foundation/debug/Formula.h"
#include "foundation/debug/Test.h"
#include "foundation/numbers/BigNumber.h"
#include "foundation/numbers/TimeUtil.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

// Sets the fields directly and so allows forms such as 12 with exponent 3, to compare with the
// same amount stored in another way.
BigNumber Stored(double value, int exp) {
    BigNumber number;
    number.value = value;
    number.exp = exp;
    return number;
}

TEST(BigNumber, ShowsInFullUpToNineThousandAndThenWithASuffix) {
    // The suffix is chosen before rounding: 99999 is 99.999K and shows as 100.00K, and 999999
    // stays in K as 1000.00K. Past the last suffix the number itself grows, as in 2000.00DC.
    // Infinity and NaN show as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},
        {0.5, "0.50"},
        {5, "5.00"},
        {-5, "-5.00"},
        {999, "999.00"},
        {1000, "1000.00"},
        {9000, "9000.00"},
        {9001, "9.00K"},
        {12000, "12.00K"},
        {99999, "100.00K"},
        {999999, "1000.00K"},
        {1e6, "1.00M"},
        {1.23456789e8f, "123.46M"},
        {2.5e9, "2.50B"},
        {3.3e15, "3.30AA"},
        {2e36, "2000.00DC"},
        {std::numeric_limits<double>::infinity(), "0.00"},
        {std::nan(""), "0.00"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(BigNumber(number).ToString(), text) << number;
}

TEST(BigNumber, ShowsWholeNumbersExactly) {
    for (int number = 0; number <= 9000; ++number) {
        ASSERT_EQ(BigNumber(number).IntToString(), std::to_string(number));
        ASSERT_EQ(BigNumber(number).ToString2(), std::to_string(number));
    }
    // The fraction is cut and not rounded: 2010.9 gives 2010.
    EXPECT_EQ(BigNumber(2010.9f).IntToString(), "2010");
    EXPECT_EQ(BigNumber(12000).IntToString(), "12K");
    EXPECT_EQ(BigNumber(1254000).IntToString(), "1.25M");
}

TEST(BigNumber, Calculates) {
    EXPECT_EQ((BigNumber(5e5f) + 6e5f).ToString(), "1.10M");
    EXPECT_EQ((BigNumber(2e6) - 5e5).ToString(), "1.50M");
    EXPECT_EQ((BigNumber(2000) * 3000).ToString(), "6.00M");
    EXPECT_EQ((BigNumber(6e6) / 2000).ToString(), "3000.00");
    // A negative factor and a zero divisor both leave the amount as it was.
    EXPECT_EQ(BigNumber(500).Multiply(-2.0).Divide(0).ToString(), "500.00");
    EXPECT_EQ(Stored(5, 0).align(13).value, 0);
}

TEST(BigNumber, OrdersByMagnitudeButEqualsByStoredForm) {
    const BigNumber a = Stored(12, 3);
    const BigNumber b = Stored(1.2, 4);
    // Both are 12000, so neither is greater or less, yet their stored forms differ and == is
    // false. Even >= fails here, so code must not take "not less" to mean "at least".
    EXPECT_FALSE(a == b || a >= b || a > b || a < b);
    EXPECT_TRUE(BigNumber(999) < 1000);
    // IsBigger is also true for an equal amount, unlike the operator >.
    EXPECT_TRUE(BigNumber(5000).IsBigger(5000));
    EXPECT_FALSE(BigNumber(5000).IsBigger(5e6));
}

using TimeText = EngineTest;

TEST_F(TimeText, PicksItsUnits) {
    const std::pair<float, const char*> cases[] = {
        {0, "0s"},      {9.4f, "9s"},         {9.9996f, "10s"},      {-5, "-5s"},
        {60, "1m 00s"}, {3600, "1h 00m 00s"}, {90061, "1d 01h 01m"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::TimeToString(seconds), text);
    // This form drops whole days, so 25 hours read as one. The fourth form drops the hours: 3725
    // seconds are 1:02:05 and show as 02:05.
    EXPECT_EQ(TimeUtil::RemainTimeToString(25 * 3600), "1h 00m 00s");
    EXPECT_EQ(TimeUtil::RemainTimeToString2(3725), "1:02:05");
    EXPECT_EQ(TimeUtil::RemainTimeToString3(3725), "1h 02m");
    EXPECT_EQ(TimeUtil::RemainTimeToString4(3725), "02:05");
    EXPECT_EQ(TimeUtil::TimeToNewDay(30), "0h: 00m: 30s");
}

TEST(CostCurves, GiveTheKnownPrices) {
    const int inHundreds[] = {100, 100, 200, 300, 500, 1300, 3900};
    const int inTens[] = {100, 150, 220, 320, 500, 1300, 3900};
    // The two curves differ only in rounding: the first gives hundreds and the second tens, so
    // level 3 costs 200 in one and 220 in the other.
    for (int level = 1; level <= 7; ++level) {
        EXPECT_EQ(Formula::GetCost2(level, 100, 0.5f, 1, 0), inHundreds[level - 1]);
        // Needs the namespace: inside a TEST body plain Test names the base class from GoogleTest.
        EXPECT_EQ(velliora::Test::GetCost2(level, 100, 0.5f, 1, 0), inTens[level - 1]);
    }
    // A high level must not overflow into a price of zero or less.
    EXPECT_GT(Formula::GetCost2(30, 100, 0.5f, 1, 0), 0);
    EXPECT_EQ(velliora::Test::GetSkinDefaultPrice(3), 3600);
    EXPECT_EQ(velliora::Test::GetUpgradeCost(10, 100, 0.6).ToString(), "18.19");
}

}  // namespace
}  // namespace velliora
