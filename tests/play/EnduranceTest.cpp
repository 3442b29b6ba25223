#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

#include "drive/Hand.h"
#include "drive/play/Bot.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/PlayerData.h"
#include "support/Environment.h"
#include "support/WorldTest.h"

namespace velliora {
namespace {

/// The parameter is the world that is furnished first, or 0 for a new player.
class MonkeyTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    /// Closes panels and follows the spotlight, as a player would who wants the restaurant back.
    bool GetBackToTheHud() {
        constexpr double kPatienceSeconds = 300;
        Bot player(*driver);
        for (const double end = Time::UnscaledNow() + kPatienceSeconds; Time::UnscaledNow() < end; player.Act()) {
            if (!Controls::IsPanelOpen() && Hand::FindReachable("btnShop")) return true;
        }
        return false;
    }
};

TEST_P(MonkeyTest, RandomInputNeverCrashesOrTrapsThePlayer) {
    options.seed = FromEnvironment("VELLIORA_SEED", 1);
    GetParam() == 0 ? Launch() : EnterFurnished(GetParam(), 3);
    for (int minutes = 0; minutes < FromEnvironment("VELLIORA_MONKEY_MINUTES", 4); minutes += 2) {
        Run("monkey 120");
        ASSERT_TRUE(GetBackToTheHud()) << "after " << minutes + 2 << " minutes: " << Run("state") << Run("widgets");
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, MonkeyTest, testing::Values(0, 1, 2));

class KillTest : public WorldTest {
protected:
    /// What a game in another process shows of itself.
    struct Pulse {
        std::atomic<std::int64_t> now{0};
        std::atomic<int> frames{0};
    };

    /// Plays far faster than real time, so twice in a game second it lets the disk catch up.
    [[noreturn]] void PlayUntilKilled(Pulse& pulse) {
        Launch("Level1");
        Bot player(*driver, [&pulse] {
            pulse.now = DateTime::Now().microseconds;
            if (++pulse.frames % (Driver::kFramesPerSecond / 2) == 0) Settings::CommitNow();
            usleep(200);
        });
        while (true) player.Act();
    }

    /// The last moment of play that the save knows of.
    DateTime SavedMoment() const {
        const Settings settings(folder.Path());
        CustomTimeManager clock;
        EXPECT_TRUE(FromJson(Settings::GetString("CustomTimeManager"), clock));
        return clock.trueDateOff.value_or(DateTime::Min());
    }
};

TEST_F(KillTest, AKilledGameStartsAgainAndHasLostLittle) {
    // Ten seconds between saves, and one more for the first frames and the write itself.
    constexpr double kMostLostSeconds = 11;
    options.seed = FromEnvironment("VELLIORA_SEED", 1);
    EnterFurnished(1, 1);
    Quit();

    void* shared = mmap(nullptr, sizeof(Pulse), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::mt19937 chance(options.seed);
    double mostLost = 0;
    for (int kills = FromEnvironment("VELLIORA_KILLS", 5); kills > 0; --kills) {
        Pulse& pulse = *std::construct_at(static_cast<Pulse*>(shared));
        // Every other kill comes right about the frame that saves.
        const int lastFrame = static_cast<int>(kills % 2 == 0 ? 580 + chance() % 12 : 1 + chance() % 900);
        const pid_t game = fork();
        if (game == 0) PlayUntilKilled(pulse);
        while (pulse.frames < lastFrame) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
            usleep(300);
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const DateTime killed{pulse.now};
        mostLost = std::max(mostLost, (killed - SavedMoment()).TotalSeconds());
        options.now = SavedMoment();
    }
    munmap(shared, sizeof(Pulse));
    RecordProperty("mostLostSeconds", ToText(mostLost));
    EXPECT_LE(mostLost, kMostLostSeconds);

    Launch();
    EXPECT_TRUE(Director().IsOpen(RoomID::Bar));
}

}  // namespace
}  // namespace velliora
