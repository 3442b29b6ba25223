/*
 * Checks that drive commands refuse a negative duration before the game clock moves.
 */
#include "support/GameTest.h"

namespace velliora {
namespace {

using namespace testing;

class Commands : public GameTest {};

TEST_F(Commands, TimeOnlyGoesForward) {
    Launch(kNoWorld);
    const DateTime before = DateTime::Now();
    for (const char* command : {"wait -1", "away -3600", "hold Space -1", "hold 10 10 -0.5", "monkey -2"}) {
        SCOPED_TRACE(command);
        EXPECT_THAT([&] { Run(command); }, ThrowsMessage<CommandError>(HasSubstr("time cannot go back")));
    }
    EXPECT_EQ(DateTime::Now(), before);
    // Zero is accepted and still moves the clock on, so zero itself is not refused.
    Run("away 0");
    EXPECT_GT(DateTime::Now(), before);
}

}  // namespace
}  // namespace velliora
