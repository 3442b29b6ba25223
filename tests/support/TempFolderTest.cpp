#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace velliora {
namespace {

namespace fs = std::filesystem;

/// The system's temporary folder, as the programs started while it stands see it.
class TemporaryFolderOfPrograms {
public:
    explicit TemporaryFolderOfPrograms(const std::string& folder) {
        if (const char* was = std::getenv("TMPDIR")) before = was;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderOfPrograms() { before ? setenv("TMPDIR", before->c_str(), 1) : unsetenv("TMPDIR"); }

private:
    std::optional<std::string> before;
};

bool HasFile(const fs::path& folder, const std::string& name) {
    std::error_code ignored;
    for (fs::recursive_directory_iterator file(folder, ignored), end; file != end; file.increment(ignored)) {
        if (file->path().filename() == name) return true;
    }
    return false;
}

// A run of the tests that dies, killed or crashed, in the middle of a test with a copy of the assets leaves nothing
// behind once the tests run again, and a run that ends leaves nothing at all.
TEST(TempFolder, NothingOfARunOutlivesItEvenWhenItDies) {
    constexpr int kLooks = 3000;
    constexpr useconds_t kLookAgain = 10'000;
    const TempFolder temp;
    const TemporaryFolderOfPrograms programsTemp(temp.Path());
    {
        Process dying("velliora-tests", {"--gtest_filter=StartCheck.AMistakeThatPlayWouldMeetIsRefusedAtTheStart"});
        for (int look = 0; look < kLooks && !HasFile(temp.Path(), "settings.json"); ++look) usleep(kLookAgain);
    }  // Killed.
    ASSERT_TRUE(HasFile(temp.Path(), "settings.json")) << "the copy was never made";
    Process next("velliora-tests", {"--gtest_filter=Settings.MovesAsideWhatIsNoDatabase"});
    ASSERT_EQ(next.Finish(), 0) << next.Log();
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

}  // namespace
}  // namespace velliora
