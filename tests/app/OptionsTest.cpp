/*
 * Checks the command line at three depths: parsed within the test, given to both real programs,
 * and used to start the game in a chosen scene. Refusals are matched by a part of their message,
 * so the wording around it may change. The last test also needs a saved profile, because a world's
 * scene opens only to a player who has unlocked that world.
 */
#include "app/Options.h"

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "support/GameTest.h"
#include "support/Process.h"

namespace velliora {
namespace {

using namespace testing;

// Parses as if from a shell. The program's name goes in before the pointers are gathered, since
// inserting afterwards could move the strings they point into; the words are a copy that lives
// until the parse returns.
Options Read(Program program, std::vector<std::string> words) {
    words.insert(words.begin(), "velliora");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return ReadOptions(program, static_cast<int>(argv.size()), argv.data());
}

TEST(Options, RefusesWhatCannotWork) {
    // File systems commonly allow 255 bytes in one name, so 300 letters are refused as a single
    // folder.
    const std::string longName(300, 'd');
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--data-dir", ""}, "must name a folder"},
        {{"--data-dir", "/tmp/" + longName}, "too long"},
        {{"--data-dir", "/tmp/" + std::string(5000, 'd').replace(200, 1, "/")}, "too long"},
        {{"--scene", "UI/PanelShop"}, "Boot"},
        {{"--scene", "Platform/PurchaseSheet"}, "Minigame"},
        {{"--scene", "Level9"}, "Level3"},
        {{"--size", "10x10"}, "540x960"},
        {{"--platform", "pager"}, "android"},
    };
    for (const auto& [words, reason] : cases) {
        SCOPED_TRACE(words.back());
        EXPECT_THAT([&] { Read(Program::Game, words); }, ThrowsMessage<CLI::ParseError>(HasSubstr(reason)));
    }
}

// Whatever is wrong with the command line, both programs end the same way, with the usage. A folder of their own
// keeps the player's save out of it, should one of them start after all.
TEST(Options, BothProgramsRefuseEveryWrongOptionAlike) {
    const TempFolder folder;
    // The long seed is 2 to the power of 64, one more than an unsigned 64-bit number can hold. The
    // bare "--data-dir" lacks its value, although a complete one stands before it.
    const std::vector<std::string> cases[] = {
        {"--bogus"},      {"--data-dir"},      {"--seed", "abc"},      {"--seed", "18446744073709551616"},
        {"--seed", "-1"}, {"--size", "10x10"}, {"--now", "yesterday"}, {"stray", "words"},
    };
    for (const char* name : {"velliora", "velliora-drive"}) {
        for (const std::vector<std::string>& words : cases) {
            SCOPED_TRACE(fmt::format("{} {}", name, fmt::join(words, " ")));
            std::vector<std::string> arguments{"--data-dir", folder.Path()};
            arguments.insert(arguments.end(), words.begin(), words.end());
            Process program(name, arguments);
            EXPECT_EQ(program.Finish(), kExitBadOption);
            EXPECT_THAT(program.Log(), HasSubstr("Usage:"));
        }
        Process help(name, {"--data-dir", folder.Path(), "--help"});
        EXPECT_EQ(help.Finish(), 0) << name << ": asking for help is no error";
    }
}

TEST(Options, TakesTheGamesOwn) {
    const Options options = Read(Program::Driver, {"--data-dir", "/tmp/velliora-a", "--size", "600x800", "--scene",
                                                   "Minigame", "--platform", "iphone", "--seed", "7"});
    EXPECT_EQ(options.dataFolder, "/tmp/velliora-a");
    EXPECT_EQ(options.width, 600);
    EXPECT_EQ(options.scene, "Minigame");
    EXPECT_EQ(options.platform, DevicePlatform::IPhone);
    EXPECT_EQ(options.seed, 7U);
    // The largest seed must arrive exactly; a reader that went through a signed or floating-point
    // number would refuse or round it.
    EXPECT_EQ(Read(Program::Driver, {"--seed", "18446744073709551615"}).seed, UINT64_MAX);
    for (const char* scene : {"Boot", "Debug", "LoadScene", "Level1", "Level3", "Event_NE"}) {
        EXPECT_EQ(Read(Program::Game, {"--scene", scene}).scene, scene);
    }
    EXPECT_FALSE(Read(Program::Game, {}).dataFolder.empty());
}

class SceneOption : public GameTest {};

// The world's scene is only the first half: the profile must speak for that world too.
TEST_F(SceneOption, StartsOnlyInAWorldThatThePlayerHasReached) {
    // In a new profile the refusal names both the scene asked for and Level1, which the player can
    // start in.
    EXPECT_THAT([&] { Start("Level3"); }, ThrowsMessage<OptionError>(AllOf(HasSubstr("Level3"), HasSubstr("Level1"))));
    EXPECT_THAT([&] { Start("Event_NE"); }, ThrowsMessage<OptionError>(HasSubstr("Event_NE")));

    // The first launch opens no world, only to unlock the second. After quitting, the next launch
    // has to find that unlock in the save, and must then select world 2 as well as show its scene.
    Launch(kNoWorld);
    Player().UnlockWorld(2);
    Quit();
    Launch("Level2");
    EXPECT_EQ(Scenes::ActiveName(), "Level2");
    EXPECT_EQ(Player().GetSelectedWorld(), 2);
    EXPECT_THAT(Run("state"), HasSubstr(R"("world":2)"));
}

}  // namespace
}  // namespace velliora
