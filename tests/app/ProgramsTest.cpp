#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/Options.h"
#include "engine/storage/Settings.h"
#include "support/Process.h"
#include "support/SaveTrouble.h"
#include "support/TempFolder.h"

namespace velliora {
namespace {

using testing::HasSubstr;

/// A save that holds a first game, as a player's does.
void SaveAGame(const TempFolder& folder) {
    const Settings settings(folder.Path());
    Settings::SetInt("gems", 1);
    ASSERT_TRUE(Settings::CommitNow());
}

TEST(Programs, ExitWith3AndSayWhatWasNotSavedWhenTheSaveCannotBeWritten) {
    struct Case {
        const char* name;
        bool hasWindow;  ///< Ends when its window is closed, where the driver ends with its script.
    };
    for (const Case& each : {Case{"velliora-drive", false}, Case{"velliora", true}}) {
        SCOPED_TRACE(each.name);
        const TempFolder folder;
        SaveAGame(folder);
        const OtherProgram other(folder.File("save.db"));
        Process program(each.name, {"--data-dir", folder.Path()}, "wait 2\n");
        ASSERT_TRUE(program.WaitForLog("Could not save to " + folder.File("save.db"))) << program.Log();
        if (each.hasWindow) program.Stop();
        EXPECT_EQ(program.Finish(), kExitUnsaved) << program.Log();
        EXPECT_THAT(program.Log(), HasSubstr("Quitting without the play since the last save: " +
                                             folder.File("save.db") + " could not be written (database is locked)"));
    }
}

// A pipe would keep the start waiting for ever for someone to write into it, or to read from it.
TEST(Programs, RefuseAtTheStartAnyFileOfTheDataFolderThatIsAPipe) {
    // A stand-in writes its file in full as a draft, which then takes the file's place.
    const char* files[] = {"save.db",
                           "save.db-wal",
                           "save.db-shm",
                           "store.json",
                           "store.json.new",
                           "database.json",
                           "remote_config.json",
                           "remote_config.json.new",
                           "notifications.json",
                           "analytics.jsonl",
                           "attribution.jsonl"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const TempFolder folder;
        ASSERT_EQ(mkfifo(folder.File(file).c_str(), 0600), 0);
        Process driver("velliora-drive", {"--data-dir", folder.Path()}, "wait 1\n");
        EXPECT_EQ(driver.Finish(), 1) << driver.Log();
        EXPECT_THAT(driver.Log(), HasSubstr("Cannot open " + folder.File(file) + ": it is a pipe, not a file"));
    }
}

}  // namespace
}  // namespace velliora
