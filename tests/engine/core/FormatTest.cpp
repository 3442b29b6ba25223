/*
 * Pins down the edge cases of turning numbers and dates into text and back, and of rotations.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/time/DateTime.h"

namespace velliora {
namespace {

TEST(Format, NumbersPrintAndSaturate) {
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(300.0f), "300");
    // The double nearest to 1.005 lies just below it, so rounding its exact binary value would
    // give 1.00.
    EXPECT_EQ(FormatFixed(1.005, 2), "1.01");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatPadded(7, 2), "07");
    EXPECT_EQ(FormatText("{1}% of {0} {2}{x}", "it", 2.5f), "2.5% of it {2}{x}");
    // An exact tie goes to the even neighbour: 0.125 to 0.12, and 3.5 to 4.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(ToInt(1e30), INT_MAX);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
}

TEST(Format, ParsingTakesAllOrNothing) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // A number too large for an int is refused here, whereas ToInt saturates.
    for (const char* junk : {"", "1.5", "12a", "99999999999"}) EXPECT_FALSE(ParseInt(junk)) << junk;
    for (const char* junk : {"nan", "inf", "1,5", "1e999"}) EXPECT_FALSE(ParseNumber(junk)) << junk;
}

TEST(DateTime, KeepsOneTextAndStaysInRange) {
    const DateTime leapDay = *DateTime::Parse("2032-02-29T23:59:59.250");
    // January's 31 days and 29 in February make 60.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ((leapDay + TimeSpan::FromSeconds(0.75)).ToString(), "2032-03-01T00:00:00");
    EXPECT_EQ(DateTime::Parse(DateTime::Min().ToString()), DateTime::Min());
    EXPECT_EQ(leapDay + TimeSpan::FromDays(1e18), DateTime::Max());
    for (const char* junk : {"", "2031-02-29T00:00:00", "2030-01-07T24:00:00", "7/1/2030 12:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(junk)) << junk;
    }
}

TEST(Math, EulerAnglesAreLeftHandedAndRoundTrip) {
    const Vec3 view = FromEuler({40, 45, 0}) * kForward;
    // A positive pitch looks down, and a yaw of 45 looks between +x and +z.
    EXPECT_TRUE(view.x > 0 && view.y < 0 && view.z > 0);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({40, -120, 15})), Vec3(40, -120, 15)), 1e-3f);
    EXPECT_LT(glm::distance(LookRotation(view) * kForward, view), 1e-5f);
}

}  // namespace
}  // namespace velliora
