#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <map>
#include <random>
#include <ranges>
#include <sstream>

#include "agents/staff/StaffConfig.h"
#include "drive/Hand.h"
#include "drive/play/Bot.h"
#include "drive/play/Controls.h"
#include "engine/storage/Settings.h"
#include "engine/time/Scheduler.h"
#include "event/ChristmasEventManager.h"
#include "foundation/profile/NegotiationSave.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/QuestSave.h"
#include "foundation/profile/RoomSave.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/outfits/SkinManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/RewardRoomManager.h"
#include "progression_ui/research/ResearchSlot.h"
#include "progression_ui/research/ResearchTab.h"
#include "support/Environment.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"
#include "warehouse/WareHouseManager.h"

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
    /// The text that each record of the profile has, or would have after a save, by key.
    using Profile = std::map<std::string, std::string>;

    /// What a game in another process shows of itself.
    struct Pulse {
        std::atomic<std::int64_t> now{0};
        std::atomic<int> frames{0};
        std::atomic<int> gemSkips{0};
    };

    /// One frame of the recorded play.
    struct PlayedFrame {
        int number = 0;
        DateTime time;
        Profile profile;
    };

    /// The two worlds are plain numbers; every other key holds a record.
    static bool IsWhole(const std::string& key) { return key == "SelectedWorld" || key == "UnlockedWorld"; }

    /// A room record lists a 0 for each post of the staff, as many as the scene has bound; it restores none of them.
    static std::string WithoutPosts(std::string text) {
        constexpr std::string_view kPosts = "\"staffPositions\":[";
        for (auto at = text.find(kPosts); at != std::string::npos; at = text.find(kPosts, at)) {
            text.erase(at, text.find("],", at) + 2 - at);
        }
        return text;
    }

    static Profile InMemory() {
        const PlayerData& player = Player();
        return {
            {"ResourceSave", ToJson(player.ResourceSave)},
            {"QuestSave", ToJson(*player.QuestSave)},
            {"NegotiationSave", ToJson(*player.NegotiationSave)},
            {"RoomSave_1", WithoutPosts(ToJson(*player.RoomSave))},
            {"RoomSave_2", WithoutPosts(ToJson(*player.RoomSave_W2))},
            {"RoomSave_3", WithoutPosts(ToJson(*player.RoomSave_W3))},
            {"CustomTimeManager", ToJson(*player.timeManager)},
            {"AdBoostManager", ToJson(*player.adBoostManager)},
            {"MarketingManager", ToJson(*player.marketingManager)},
            {"BoxManager", ToJson(*player.boxManager)},
            {"CardManager", ToJson(*player.cardManager)},
            {"SpecialEventManagerSave", ToJson(*player.christmasEventManager)},
            {"ResearchManager", ToJson(*player.researchManager)},
            {"SkinManagerSave", ToJson(*player.skinManager)},
            {"WareHouseManager", ToJson(*player.wareHouseManager)},
            {"RewardRoomManager", ToJson(*player._RewardRoomManager)},
            {"SelectedWorld", std::to_string(player.selectedWorld)},
            {"UnlockedWorld", std::to_string(player.unlockedWorld)},
        };
    }

    /// The same records as save.db holds them.
    Profile OnDisk() const {
        const Settings settings(folder.Path());
        Profile stored;
        for (const auto& [key, text] : keys) {
            stored[key] =
                IsWhole(key) ? std::to_string(Settings::GetInt(key, 1)) : WithoutPosts(Settings::GetString(key));
        }
        return stored;
    }

    /// Notes down at the end of every frame, before its commit, the records that changed in it. One write for each
    /// frame, so that a kill leaves whole frames.
    static Routine Record(int file, Pulse& pulse) {
        Profile last;
        for (int frame = 1;; ++frame) {
            const DateTime now = DateTime::Now();
            std::string entry = fmt::format("frame {} {}\n", frame, now.microseconds);
            for (auto& [key, text] : InMemory()) {
                if (last[key] == text) continue;
                entry += key + ' ' + text + '\n';
                last[key] = std::move(text);
            }
            entry += "end\n";
            if (write(file, entry.data(), entry.size()) != std::ssize(entry)) std::abort();
            pulse.now = now.microseconds;
            pulse.frames = frame;
            // Plays far faster than real time, so twice in a game second it lets the disk catch up.
            if (frame % (Driver::kFramesPerSecond / 2) == 0) Settings::WaitForDisk();
            usleep(200);
            co_await EndOfFrame();
        }
    }

    /// Starts a new recipe and finishes it for gems at once, as a player in a hurry does: the research is written
    /// at once, the gems it cost with the next save.
    static bool FinishNewResearchForGems(Controls& hand) {
        const ResearchManager& research = *Player().researchManager;
        const auto isNew = [&research](const ResearchSlot* slot) {
            const ResearchName name = slot->researchName;
            return research.GetLevelByName(name) == 0 && research.IsUnlockResearch(name) &&
                   research.IsEnoughResearchValue(name) && !research.IsMaxResearcherWorking();
        };
        if (!hand.Press("btnTech")) return false;
        hand.Wait(1);
        const auto slots = UIManager::instance->node->GetAllInChildren<ResearchSlot>();
        const auto slot = std::ranges::find_if(slots, isNew);
        if (slot == slots.end()) return false;
        for (const ResearchTab* tab : UIManager::instance->node->GetAllInChildren<ResearchTab>()) {
            if (!(*slot)->IsShown() && hand.Press(tab->node)) hand.Wait(1);
        }
        return hand.Press((*slot)->node) && hand.Press("btnImprove") && hand.Press("btnFinish");
    }

    /// Starts in `scene`, plays, and finishes a research for gems once it is `skipAtSeconds` in.
    [[noreturn]] void PlayUntilKilled(Pulse& pulse, double skipAtSeconds, const std::string& scene) {
        const int file = open(recording.File("frames").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
        Start(scene);
        Scheduler::Start(&ProfileManager::Instance(), Record(file, pulse));
        Wait(0.25);
        Bot player(*driver);
        // So that the scene launched is always the selected world's.
        player.StayInThisWorld();
        Controls hand([this] { driver->Frame(); });
        for (bool isSkipped = false;; player.Act()) {
            if (isSkipped || Time::UnscaledNow() < skipAtSeconds || Controls::IsPanelOpen()) continue;
            isSkipped = true;
            if (FinishNewResearchForGems(hand)) ++pulse.gemSkips;
            hand.ClosePanels();
        }
    }

    /// The frames that the killed game noted down, after the profile as it was stored at its launch.
    std::vector<PlayedFrame> Recorded(const PlayedFrame& atLaunch) const {
        std::vector<PlayedFrame> frames{atLaunch};
        PlayedFrame next;
        std::istringstream lines(recording.Read("frames"));
        for (std::string line; std::getline(lines, line);) {
            const auto space = line.find(' ');
            const std::string word = line.substr(0, space);
            if (word == "end") {
                frames.push_back(next);
            } else if (word == "frame") {
                std::istringstream numbers(line.substr(space));
                numbers >> next.number >> next.time.microseconds;
            } else {
                next.profile[word] = line.substr(space + 1);
            }
        }
        return frames;
    }

    /// Where they differ, with the frames in which each record that was restored was current.
    static std::string Mismatch(const Profile& restored, const std::vector<PlayedFrame>& frames) {
        const PlayedFrame* clock = nullptr;
        for (const PlayedFrame& frame : frames) {
            if (frame.profile.at("CustomTimeManager") == restored.at("CustomTimeManager")) clock = &frame;
        }
        if (!clock) return "the restored clock is from no recorded frame";
        std::string report = fmt::format("the clock is from frame {}, but", clock->number);
        for (const auto& [key, text] : restored) {
            if (clock->profile.at(key) == text) continue;
            std::vector<int> when;
            for (const PlayedFrame& frame : frames) {
                if (frame.profile.at(key) == text) when.push_back(frame.number);
            }
            report += when.empty() ? fmt::format(" {} is from no frame;", key)
                                   : fmt::format(" {} is from frames {} to {};", key, when.front(), when.back());
            const std::string& other = clock->profile.at(key);
            const auto at = std::ranges::mismatch(text, other).in1 - text.begin();
            report += fmt::format("\n  {}\n  {}\n", text.substr(std::max<long>(at - 60, 0), 160),
                                  other.substr(std::max<long>(at - 60, 0), 160));
        }
        return report;
    }

    TempFolder recording;
    Profile keys;
};

TEST_F(KillTest, AKilledGameRestoresOneFrameOfItsPlayAndLosesLittle) {
    // Ten seconds between saves, and one more for the first frames and the write itself.
    constexpr double kMostLostSeconds = 11;
    // The boot scene's bar runs 3.5 s.
    constexpr int kBootFrames = 190;
    options.seed = FromEnvironment("VELLIORA_SEED", 1);
    EnterFurnished(1, 1);
    Player().AddGem(100'000);
    Player().researchManager->researchValue = 100'000;
    keys = InMemory();
    // Every record stored once, as after a long game.
    for (const auto& [key, text] : keys)
        IsWhole(key) ? Settings::SetInt(key, std::stoi(text)) : Settings::SetString(key, text);
    Quit();

    void* shared = mmap(nullptr, sizeof(Pulse), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::mt19937 chance(options.seed);
    PlayedFrame stored{.time = *options.now, .profile = OnDisk()};
    double mostLost = 0;
    double totalLost = 0;
    int killed = 0;
    int matched = 0;
    int gemSkips = 0;
    for (int kills = FromEnvironment("VELLIORA_KILLS", 5); kills > 0; --kills, ++killed) {
        Pulse& pulse = *std::construct_at(static_cast<Pulse*>(shared));
        // Every other kill comes right about the frame that saves. Every fourth game starts as a player's does,
        // through the boot scene and some seconds after the last, and is killed while it loads.
        const bool isKilledLoading = kills % 4 == 1;
        const int lastFrame = static_cast<int>(isKilledLoading  ? 17 + chance() % kBootFrames
                                               : kills % 2 == 0 ? 594 + chance() % 16
                                                                : 17 + chance() % 900);
        const double skipAt = static_cast<double>(chance() % 8000) / 1000;
        if (isKilledLoading) {
            options.now = *options.now + TimeSpan::FromSeconds(1 + static_cast<double>(chance() % 60));
            stored.time = *options.now;
        }
        const pid_t game = fork();
        if (game == 0) PlayUntilKilled(pulse, skipAt, isKilledLoading ? "" : "Level1");
        while (pulse.frames < lastFrame) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
            usleep(300);
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const std::vector<PlayedFrame> frames = Recorded(stored);
        const DateTime lastMoment{pulse.now};
        options.now = lastMoment;
        const Profile restored = OnDisk();
        gemSkips += pulse.gemSkips;
        // The latest of the frames that it matches, since the game stood still from the first to the last.
        const auto frame = std::ranges::find(frames | std::views::reverse, restored, &PlayedFrame::profile);
        if (frame == frames.rend()) {
            ADD_FAILURE() << "kill " << killed + 1 << " after frame " << frames.back().number << ": "
                          << Mismatch(restored, frames);
            stored = {.time = lastMoment, .profile = restored};
            continue;
        }
        ++matched;
        const double lost = (lastMoment - frame->time).TotalSeconds();
        mostLost = std::max(mostLost, lost);
        totalLost += lost;
        stored = *frame;
    }
    munmap(shared, sizeof(Pulse));
    RecordProperty("kills", killed);
    RecordProperty("matched", matched);
    RecordProperty("mostLostSeconds", ToText(mostLost));
    RecordProperty("meanLostSeconds", ToText(totalLost / std::max(matched, 1)));
    RecordProperty("gemSkips", gemSkips);
    EXPECT_LE(mostLost, kMostLostSeconds);

    Launch();
    EXPECT_TRUE(Director().IsOpen(RoomID::Bar));
}

}  // namespace
}  // namespace velliora
