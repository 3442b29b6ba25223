#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <utility>

#include "engine/storage/SettingsFile.h"
#include "support/TempFolder.h"

namespace velliora {
namespace {

TEST(Settings, KeepsWhatWasCommittedAndNothingElse) {
    const TempFolder folder;
    {
        Settings settings(folder.Path());
        Settings::SetInt("gems", 7);
        Settings::SetFloat("cash", 0.1f);
        Settings::SetString("name", "12");
        Settings::SetInt("gone", 1);
        settings.EndFrame(1);
        Settings::DeleteKey("gone");
        Settings::Commit();
        settings.EndFrame(0);
        Settings::SetInt("gems", 8);
        settings.EndFrame(0.1f);
    }
    const Settings settings(folder.Path());
    EXPECT_EQ(Settings::GetInt("gems"), 7);
    EXPECT_EQ(Settings::GetFloat("cash"), 0.1f);
    EXPECT_EQ(Settings::GetString("name"), "12");
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
    EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST(Settings, EveryCommitTakesAlongWhatIsKeptInMemoryAndAnIdleSecondCommitsNothing) {
    const TempFolder folder;
    {
        Settings settings(folder.Path());
        const Object keeper;
        int gems = 0;
        int writes = 0;
        Settings::BeforeCommit().Connect(&keeper, [&] {
            ++writes;
            Settings::SetInt("gems", gems);
        });
        gems = 5;
        settings.EndFrame(2);
        EXPECT_EQ(writes, 0);
        Settings::SetInt("research", 1);
        settings.EndFrame(0);
        EXPECT_EQ(writes, 1);
        gems = 3;
        Settings::Commit();
        settings.EndFrame(0);
        gems = 1;
    }
    const Settings settings(folder.Path());
    EXPECT_EQ(Settings::GetInt("research"), 1);
    EXPECT_EQ(Settings::GetInt("gems"), 3);
}

TEST(Settings, MovesAsideWhatIsNoDatabase) {
    const TempFolder folder;
    const std::string contents[] = {"x", "SQLite format 3" + std::string(5000, '?')};
    for (const std::string& junk : contents) {
        std::ofstream(folder.File("save.db")) << junk;
        const Settings settings(folder.Path());
        Settings::SetInt("gems", 1);
        EXPECT_TRUE(Settings::CommitNow());
    }
    EXPECT_EQ(std::filesystem::file_size(folder.File("save.db.damaged")), contents[0].size());
    EXPECT_EQ(std::filesystem::file_size(folder.File("save.db.damaged2")), contents[1].size());
}

TEST(Settings, RefusesAFolderThatItCannotUse) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const TempFolder folder;
    std::ofstream(folder.File("file")) << "";
    EXPECT_THAT([&] { Settings{folder.File("file")}; }, ThrowsMessage<std::exception>(HasSubstr("cannot be written")));

    Settings::Values values;
    const SettingsFile otherCopy(folder.Path(), values);
    EXPECT_THAT([&] { Settings{folder.Path()}; }, ThrowsMessage<std::exception>(HasSubstr("Another copy")));
}

TEST(Settings, AFailedCommitIsTriedAgain) {
    const TempFolder folder;
    {
        const Settings settings(folder.Path());
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{.rlim_cur = 100'000, .rlim_max = roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        Settings::SetString("large", std::string(200'000, 'x'));
        const bool wroteToFullDisk = Settings::CommitNow();
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_FALSE(wroteToFullDisk);
        EXPECT_TRUE(Settings::CommitNow());
    }
    const Settings settings(folder.Path());
    EXPECT_EQ(Settings::GetString("large").size(), 200'000u);
}

[[noreturn]] void CommitForEver(const std::string& folder, int readyPipe) {
    const Settings settings(folder);
    for (bool isFirst = true;; isFirst = false) {
        const int round = Settings::GetInt("round") + 1;
        Settings::SetInt("round", round);
        Settings::SetString("record", std::string(20'000, 'x') + std::to_string(round));
        Settings::CommitNow();
        if (isFirst) close(readyPipe);
    }
}

TEST(Settings, AKillAtAnyMomentLeavesAWholeState) {
    const TempFolder folder;
    int lastRound = 0;
    for (int kill = 0; kill < 25; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) CommitForEver(folder.Path(), ready[1]);
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(kill * 397);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Settings settings(folder.Path());
        const int round = Settings::GetInt("round");
        ASSERT_GT(round, std::exchange(lastRound, round));
        ASSERT_EQ(Settings::GetString("record").substr(20'000), std::to_string(round));
    }
}

}  // namespace
}  // namespace velliora
