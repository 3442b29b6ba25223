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

void MakeSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    close(listener);
}

TEST(Settings, RefusesAFolderOrASaveThatItCannotUse) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    struct Case {
        const char* what;
        /// Makes it, and gives the data folder.
        std::function<std::string(const TempFolder&)> make;
        const char* reason;
    };
    const auto save = [](const TempFolder& folder, const std::function<void(const std::string&)>& make) {
        make(folder.File("save.db"));
        return folder.Path();
    };
    const Case cases[] = {
        {"a file for the folder",
         [](const TempFolder& folder) {
             folder.Write("file", "");
             return folder.File("file");
         },
         "cannot be written"},
        {"a folder",
         [&](const TempFolder& folder) {
             return save(folder, [](const std::string& path) { fs::create_directory(path); });
         },
         "save.db: it is a folder, not a file"},
        // Reading one would wait for ever for someone to write into it.
        {"a pipe",
         [&](const TempFolder& folder) {
             return save(folder, [](const std::string& path) { mkfifo(path.c_str(), 0600); });
         },
         "save.db: it is a pipe, not a file"},
        {"a socket", [&](const TempFolder& folder) { return save(folder, MakeSocket); },
         "save.db: it is a socket, not a file"},
        {"a device",
         [&](const TempFolder& folder) {
             return save(folder, [](const std::string& path) { fs::create_symlink("/dev/null", path); });
         },
         "save.db: it is a device, not a file"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const TempFolder folder;
        const std::string place = each.make(folder);
        EXPECT_THAT([&] { Settings{place}; }, ThrowsMessage<std::exception>(HasSubstr(each.reason)));
    }

    const TempFolder folder;
    Settings::Values values;
    const SettingsFile otherCopy(folder.Path(), values);
    EXPECT_THAT([&] { Settings{folder.Path()}; }, ThrowsMessage<std::exception>(HasSubstr("Another copy")));
}

/// Another program that holds save.db, as sqlite's own shell does after BEGIN EXCLUSIVE.
class OtherProgram {
public:
    explicit OtherProgram(const std::string& save) {
        sqlite3_open(save.c_str(), &database);
        sqlite3_busy_timeout(database, 5000);
        EXPECT_EQ(sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    OtherProgram(const OtherProgram&) = delete;
    ~OtherProgram() { sqlite3_close(database); }

    void LetGo() { sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* database = nullptr;
};

/// Files of this process take no more than a little, as on a disk that is almost full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{.rlim_cur = 100'000, .rlim_max = roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { LetGo(); }

    void LetGo() { setrlimit(RLIMIT_FSIZE, &roomy); }

private:
    rlimit roomy{};
};

TEST(Settings, ACommitThatFailsSaysWhyAndIsTriedAgainByItselfUntilItHolds) {
    using namespace std::chrono_literals;
    using testing::HasSubstr;
    struct Case {
        const char* trouble;
        /// Brings the trouble about, and gives what ends it.
        std::function<std::function<void()>(const std::string& save)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"another program holds it",
         [](const std::string& save) {
             auto other = std::make_shared<OtherProgram>(save);
             return std::function<void()>([other] { other->LetGo(); });
         },
         "database is locked"},
        {"the disk is full",
         [](const std::string&) {
             auto full = std::make_shared<FullDisk>();
             return std::function<void()>([full] { full->LetGo(); });
         },
         "disk"},
    };
    const TempFolder folder;
    const std::string large(200'000, 'x');
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trouble);
        {
            const Settings settings(folder.Path());
            const auto end = each.make(folder.File("save.db"));
            Settings::SetString(each.trouble, large);
            EXPECT_FALSE(Settings::CommitNow(100ms));
            EXPECT_THAT(Settings::Failure(), HasSubstr(folder.File("save.db") + " could not be written"));
            EXPECT_THAT(Settings::Failure(), HasSubstr(each.reason));
            end();
            // Nothing more is sent: what failed goes again by itself.
            EXPECT_TRUE(Settings::WaitForDisk(5s));
            EXPECT_EQ(Settings::Failure(), "");
        }
        const Settings settings(folder.Path());
        EXPECT_EQ(Settings::GetString(each.trouble), large);
    }
}

/// The file can be neither changed nor removed, as after chattr +i.
class Immutable {
public:
    explicit Immutable(std::string file) : file(std::move(file)) { isSet = Set(true); }
    Immutable(const Immutable&) = delete;
    ~Immutable() {
        if (isSet) Set(false);
    }

    /// False where the file system or the user may not.
    bool isSet = false;

private:
    bool Set(bool immutable) const {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool isDone = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) close(descriptor);
        return isDone;
    }

    std::string file;
};

// The game and the driver then exit with `kExitUnsaved`.
TEST(Quit, WaitsAFewSecondsForAnotherProgramThatHoldsTheSaveAndSaysWhenItCannotSave) {
    using namespace std::chrono_literals;
    using testing::HasSubstr;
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
        EXPECT_TRUE(engine.Quit()) << "the other program let go within the wait";
        letGo.join();
    }

    struct Case {
        const char* trouble;
        /// Brings the trouble about, for as long as what it gives lives; nothing where it cannot.
        std::function<std::shared_ptr<void>(const std::string& save)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"another program holds it all the while",
         [](const std::string& save) { return std::make_shared<OtherProgram>(save); }, "database is locked"},
        {"it is immutable",
         [](const std::string& save) -> std::shared_ptr<void> {
             auto immutable = std::make_shared<Immutable>(save);
             return immutable->isSet ? immutable : nullptr;
         },
         "attempt to write a readonly database"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trouble);
        const TempFolder folder;
        ASSERT_TRUE(seed(folder));
        const auto trouble = each.make(folder.File("save.db"));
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
                              " could not be written (" + each.reason));
    }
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
