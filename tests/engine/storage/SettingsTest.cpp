/*
 * Checks that a save survives what can go wrong: junk in its place, a second copy of the program,
 * a locked or full disk, a kill in mid-write. Values set through the static calls reach the save
 * only with a commit, so tests close the Settings object and open another on the same folder to
 * see what was really kept. The troubles are real ones, made with file size limits, child
 * processes and a second thread.
 */
#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/storage/SettingsFile.h"
#include "support/SaveTrouble.h"
#include "support/TempFolder.h"

namespace velliora {
namespace {

namespace fs = std::filesystem;

TEST(Settings, KeepsWhatWasCommittedAndNothingElse) {
    const TempFolder folder;
    {
        Settings settings(folder.Path());
        Settings::SetInt("gems", 7);
        Settings::SetFloat("cash", 0.1f);
        Settings::SetString("name", "12");
        Settings::SetInt("gone", 1);
        // A second has passed, so what is pending is committed unasked, and `gone` is in the save
        // before it is deleted.
        settings.EndFrame(1);
        Settings::DeleteKey("gone");
        Settings::Commit();
        settings.EndFrame(0);
        // Only 0.1 of a second follows, too little for a commit, so closing drops this 8 and the
        // save keeps 7.
        Settings::SetInt("gems", 8);
        settings.EndFrame(0.1f);
    }
    const Settings settings(folder.Path());
    EXPECT_EQ(Settings::GetInt("gems"), 7);
    EXPECT_EQ(Settings::GetFloat("cash"), 0.1f);
    EXPECT_EQ(Settings::GetString("name"), "12");
    // A value is read only as the type it was set with: the string "12" is no int, so the default
    // comes back.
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
        // Runs before a commit and puts in what is held only in memory. Setting a value here does
        // not itself bring on another commit.
        Settings::BeforeCommit().Connect(&keeper, [&] {
            ++writes;
            Settings::SetInt("gems", gems);
        });
        gems = 5;
        settings.EndFrame(2);
        EXPECT_EQ(writes, 0);
        Settings::SetInt("research", 1);
        // The two idle seconds count: once a change is pending, the commit comes in a frame of no
        // length and takes gems = 5 along.
        settings.EndFrame(0);
        EXPECT_EQ(writes, 1);
        gems = 3;
        // An explicit commit needs no pending change: 3 is written through the listener. The 1 set
        // afterwards gets no commit.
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
    // The second text begins as a real header does and then turns to junk, 15 + 5000 bytes in all,
    // so its first letters alone would not give it away.
    const std::string contents[] = {"x", "SQLite format 3" + std::string(5000, '?')};
    for (const std::string& junk : contents) {
        // The temporary stream closes at the end of this statement, so the junk is on disk before
        // Settings opens it.
        std::ofstream(folder.File("save.db")) << junk;
        const Settings settings(folder.Path());
        Settings::SetInt("gems", 1);
        EXPECT_TRUE(Settings::CommitNow());
    }
    EXPECT_EQ(std::filesystem::file_size(folder.File("save.db.damaged")), contents[0].size());
    // The first name is taken by now, so the second file gets a number and neither is lost.
    EXPECT_EQ(std::filesystem::file_size(folder.File("save.db.damaged2")), contents[1].size());
}

// Leaves a socket file at the path: bind creates it, and closing the listener does not remove it.
// ASSERT_EQ needs a function that returns void.
void MakeSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Copies at most one byte less than the field holds, so that the zero at its end stays.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(listener);
}

TEST(Settings, RefusesAFolderOrASaveThatItCannotUse) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const TempFolder folder;
    folder.Write("file", "");
    EXPECT_THAT([&] { Settings{folder.File("file")}; }, ThrowsMessage<std::exception>(HasSubstr("cannot be written")));

    struct Case {
        const char* what;
        void (*make)(const std::string& save);
    };
    // Reading a pipe would keep the start waiting for someone to write into it.
    const Case cases[] = {
        {"a folder", [](const std::string& save) { fs::create_directory(save); }},
        {"a pipe", [](const std::string& save) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }},
        {"a socket", MakeSocket},
        {"a device", [](const std::string& save) { fs::create_symlink("/dev/null", save); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const TempFolder other;
        each.make(other.File("save.db"));
        EXPECT_THAT(
            [&] { Settings{other.Path()}; },
            ThrowsMessage<std::exception>(HasSubstr("save.db: it is " + std::string(each.what) + ", not a file")));
    }

    // sqlite takes the two files that it keeps beside the save only in their own place, so a link there is named, and
    // what it leads to is left alone.
    for (const char* file : {"save.db-wal", "save.db-shm"}) {
        SCOPED_TRACE(file);
        const TempFolder saved;
        const TempFolder elsewhere;
        {
            const Settings settings(saved.Path());
            Settings::SetInt("gems", 1);
            ASSERT_TRUE(Settings::CommitNow());
        }
        elsewhere.Write("file", "kept");
        fs::create_symlink(elsewhere.File("file"), saved.File(file));
        EXPECT_THAT([&] { Settings{saved.Path()}; },
                    ThrowsMessage<std::exception>(HasSubstr(saved.File(file) + ": it is a link, not a file")));
        EXPECT_EQ(elsewhere.Read("file"), "kept");
    }

    Settings::Values values;
    // Holds the folder as a second running program would, until the test ends.
    const SettingsFile otherCopy(folder.Path(), values);
    EXPECT_THAT([&] { Settings{folder.Path()}; }, ThrowsMessage<std::exception>(HasSubstr("Another copy")));
}

/// Files of this process take no more than a little, as on a disk that is almost full.
class FullDisk : public Trouble {
public:
    // The signal must be ignored before the limit drops: a write past it sends SIGXFSZ, which by
    // default ends the process, and otherwise just fails. The limit counts for each file by
    // itself. Only the soft limit changes, so LetGo can raise it again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{.rlim_cur = 100'000, .rlim_max = roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() override { LetGo(); }

    void LetGo() override { setrlimit(RLIMIT_FSIZE, &roomy); }

private:
    rlimit roomy{};
};

struct TroubleCase {
    const char* trouble;
    std::unique_ptr<Trouble> (*make)(const std::string& save);
    /// What sqlite says of it.
    const char* reason;
};

TEST(Settings, ACommitThatFailsSaysWhyAndIsTriedAgainByItselfUntilItHolds) {
    using namespace std::chrono_literals;
    using testing::HasSubstr;
    const TroubleCase cases[] = {
        {"another program holds it",
         [](const std::string& save) -> std::unique_ptr<Trouble> { return std::make_unique<OtherProgram>(save); },
         "database is locked"},
        {"the disk is full",
         [](const std::string&) -> std::unique_ptr<Trouble> { return std::make_unique<FullDisk>(); }, "disk I/O error"},
    };
    const TempFolder folder;
    const std::string large(200'000, 'x');
    for (const TroubleCase& each : cases) {
        SCOPED_TRACE(each.trouble);
        {
            // Opened before the trouble starts, so that only the commit meets it. `trouble` is
            // declared later and so is lifted before the settings close.
            const Settings settings(folder.Path());
            const auto trouble = each.make(folder.File("save.db"));
            Settings::SetString(each.trouble, large);
            EXPECT_FALSE(Settings::CommitNow(100ms));
            EXPECT_EQ(Settings::Failure(),
                      folder.File("save.db") + " could not be written (" + std::string(each.reason) + ")");
            trouble->LetGo();
            // Nothing more is sent: what failed goes again by itself.
            EXPECT_TRUE(Settings::WaitForDisk(5s));
            EXPECT_EQ(Settings::Failure(), "");
        }
        const Settings settings(folder.Path());
        EXPECT_EQ(Settings::GetString(each.trouble), large);
    }
}

// The game and the driver then exit with `kExitUnsaved`.
TEST(Quit, WaitsAFewSecondsForAnotherProgramThatHoldsTheSaveAndSaysWhenItCannotSave) {
    using namespace std::chrono_literals;
    using testing::HasSubstr;
    // Makes a save, so that the trouble finds a file to act on. The settings close on return,
    // which leaves the folder free for the engine.
    const auto seed = [](const TempFolder& folder) {
        const Settings settings(folder.Path());
        Settings::SetInt("gems", 1);
        return Settings::CommitNow();
    };
    {
        const TempFolder folder;
        ASSERT_TRUE(seed(folder));
        Engine engine{{.assetsFolder = FindAssetsFolder(), .dataFolder = folder.Path()}};
        OtherProgram other(folder.File("save.db"));
        std::thread letGo([&] {
            std::this_thread::sleep_for(1500ms);
            other.LetGo();
        });
        Settings::SetInt("gems", 2);
        // This is no ASSERT, as returning here would destroy a thread that is not yet joined,
        // which ends the whole program.
        EXPECT_TRUE(engine.Quit()) << "the other program let go within the wait";
        letGo.join();
    }

    const TroubleCase cases[] = {
        {"another program holds it all the while",
         [](const std::string& save) -> std::unique_ptr<Trouble> { return std::make_unique<OtherProgram>(save); },
         "database is locked"},
        {"it is immutable", Immutable::Make, "attempt to write a readonly database"},
    };
    for (const TroubleCase& each : cases) {
        SCOPED_TRACE(each.trouble);
        const TempFolder folder;
        ASSERT_TRUE(seed(folder));
        const auto trouble = each.make(folder.File("save.db"));
        // Some trouble cannot be made everywhere, and null says so. The case is then noted in the
        // test report and passed over.
        if (!trouble) {
            RecordProperty("unmade", each.trouble);
            continue;
        }
        Engine engine{{.assetsFolder = FindAssetsFolder(), .dataFolder = folder.Path()}};
        Settings::SetInt("gems", 2);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(engine.Quit());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("Quitting without the play since the last save: " + folder.File("save.db") +
                              " could not be written (" + each.reason + ")"));
    }
}

// Runs in the child until it is killed. A commit holds a round number and a record that ends in
// the same number, so a half-written state would show as a mismatch. Counting goes on from the
// round in the save, across kills.
[[noreturn]] void CommitForEver(const std::string& folder, int readyPipe) {
    const Settings settings(folder);
    for (bool isFirst = true;; isFirst = false) {
        const int round = Settings::GetInt("round") + 1;
        Settings::SetInt("round", round);
        Settings::SetString("record", std::string(20'000, 'x') + std::to_string(round));
        Settings::CommitNow();
        // Tells the parent that the first commit is through. Closing again in later rounds could
        // hit another file that has since been given the same number.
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
        // The parent must close its own writing end, or the read below would never see the end of
        // the pipe.
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Waits from 0 to 24 * 397 = 9528 microseconds, so that the kills fall at different
        // moments of the child's work.
        usleep(kill * 397);
        ::kill(child, SIGKILL);
        // The child must be gone, and its hold on the folder with it, before the save is opened
        // here.
        waitpid(child, nullptr, 0);

        const Settings settings(folder.Path());
        const int round = Settings::GetInt("round");
        // A child commits at least once before it is killed, so the round must have grown. The
        // exchange yields the former round and stores the new one.
        ASSERT_GT(round, std::exchange(lastRound, round));
        ASSERT_EQ(Settings::GetString("record").substr(20'000), std::to_string(round));
    }
}

}  // namespace
}  // namespace velliora
