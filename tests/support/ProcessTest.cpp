#include <gtest/gtest.h>

#include <csignal>

#include "support/Process.h"

namespace velliora {
namespace {

// The tests of the programs judge by how each ends, so a crash must not pass for a hang, nor a program that closes its
// log and goes on keep them waiting past its time.
TEST(Process, TellsAnExitACrashAndAHangApartWithinItsTime) {
    constexpr double kTime = 1;
    const struct {
        const char* script;
        int ending;
    } cases[] = {
        {"exit 3", 3},
        {"kill -KILL $$", Process::KilledBy(SIGKILL)},
        {"kill -TERM $$", Process::KilledBy(SIGTERM)},
        {"sleep 5", Process::kHung},
        {"exec 2>&-; sleep 5", Process::kHung},
    };
    for (const auto& [script, ending] : cases) {
        Process shell("/bin/sh", {"-c", script}, "", kTime);
        EXPECT_EQ(shell.Finish(), ending) << script;
    }
}

}  // namespace
}  // namespace velliora
