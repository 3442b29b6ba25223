/*
 * Turns the command line of either program into an `Options`. It starts from defaults that depend
 * on the program, then the parser's callbacks and bound fields overwrite them. The same
 * description of the options serves both the parsing and the usage text, so the two agree. A wrong
 * option, whether found while parsing or later by the game, leaves through one exit path with one
 * code. The scene list is shared with the game, which narrows it to what the save allows.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/Format.h"
#include "foundation/profile/WorldID.h"

namespace velliora {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// `getenv` gives null for an unset variable, which must not become a `std::string`. Unset and
// empty therefore look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// With no XDG_DATA_HOME and a HOME of /home/me, this gives /home/me/.local/share/velliora.
std::string UserDataFolder() {
    const std::string data = Environment("XDG_DATA_HOME");
    return (data.empty() ? Environment("HOME") + "/.local/share" : data) + "/velliora";
}

std::string SystemLanguage() {
    // The order is the usual precedence of locale variables, and the first that is not empty
    // decides. "de_DE.UTF-8" gives "de", while "C.UTF-8" names no language and gives "en".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(name);
        if (!locale.empty()) return locale == "C" || locale.starts_with("C.") ? "en" : locale.substr(0, 2);
    }
    return "en";
}

void ReadSize(const std::string& text, Options& options) {
    const auto sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong count of sides or text that is no number becomes 0, which lies below the
        // smallest side, so one check refuses them all.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < kSmallestSide || pixels > kLargestSide) throw CLI::ValidationError("--size", "try 540x960");
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

// A folder that the system could not make would be reported later as one that cannot be written.
std::string CheckDataFolder(const std::string& folder) {
    if (folder.empty()) return "must name a folder; leave it out to use " + UserDataFolder();
    // The limits apply to the full path, so a relative folder is measured with the working
    // directory in front of it.
    const std::string whole = std::filesystem::absolute(folder).lexically_normal();
    // `PATH_MAX` counts the terminating null and `NAME_MAX` does not, hence `>=` here and `>`
    // below.
    if (whole.size() >= PATH_MAX) {
        return fmt::format("the name is too long: {} characters, at most {}", whole.size(), PATH_MAX - 1);
    }
    for (const auto& step : std::filesystem::path(whole)) {
        if (step.native().size() > NAME_MAX) {
            return fmt::format("the name is too long: a folder's name has {} characters, at most {}",
                               step.native().size(), NAME_MAX);
        }
    }
    // To CLI11, an empty string from a check means that the value is accepted.
    return "";
}

void AddDriverOptions(CLI::App& app, Options& options) {
    const auto readSeed = [&options](const std::string& text) {
        const auto seed = ParseUnsigned(text);
        if (!seed) throw CLI::ValidationError("--seed", fmt::format("a whole number from 0 to {}", UINT64_MAX));
        options.seed = *seed;
    };
    app.add_option_function<std::string>("--seed", readSeed, "Seed of the random draws");
    const auto readNow = [&options](const std::string& text) {
        options.now = DateTime::Parse(text);
        if (!options.now) throw CLI::ValidationError("--now", "try 2030-01-07T12:00:00");
    };
    app.add_option_function<std::string>("--now", readNow, "The wall clock at the start");
    app.add_option("script", options.script, "File of commands (default: standard input)")->check(CLI::ExistingFile);
}

Options Defaults(Program program) {
    Options options;
    options.dataFolder = UserDataFolder();
    // The driver keeps the fixed seed and language of `Options`, so that a script's run does not
    // depend on the machine's settings or on chance.
    if (program == Program::Game) {
        options.seed = std::random_device()();
        options.language = SystemLanguage();
    }
    return options;
}

// The callbacks run inside `app.parse`, after this has returned, so `options` must live at least
// until parsing is over.
void Describe(CLI::App& app, Options& options, Program program) {
    app.name(program == Program::Game ? "velliora" : "velliora-drive");
    app.description(program == Program::Game ? "Velliora, an idle restaurant game" : "Velliora, driven by a script");
    app.failure_message(CLI::FailureMessage::help);
    // The usage shows the value that the field holds now, so `Defaults` must have filled it
    // before.
    app.add_option("--data-dir", options.dataFolder, "Where the save lives")
        ->capture_default_str()
        ->check(CheckDataFolder);
    app.add_option("--scene", options.scene, "Start in this scene (a world only once the save has reached it)")
        ->check(CLI::IsMember(GameScenes()));
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "Screen size in pixels, WxH");
    // Static because the callback below reads it after this function has returned. The membership
    // check runs before the callback, so `at` finds its key.
    static const std::map<std::string, DevicePlatform> kPlatforms{
        {"android", DevicePlatform::Android}, {"iphone", DevicePlatform::IPhone}, {"desktop", DevicePlatform::Desktop}};
    app.add_option_function<std::string>(
           "--platform", [&](const std::string& name) { options.platform = kPlatforms.at(name); },
           "The device that the game is told it runs on")
        ->check(CLI::IsMember(kPlatforms));
    if (program == Program::Driver) AddDriverOptions(app, options);
}

// Asking for help is no error; anything else that the command line gets wrong exits in one way, whatever the reason.
[[noreturn]] void Exit(Program program, const CLI::ParseError& error) {
    // The parser that threw is already gone, and a refusal by the game never had one, so a fresh
    // one is described just to print the usage.
    CLI::App app;
    Options unused = Defaults(program);
    Describe(app, unused, program);
    const int code = app.exit(error);
    // CLI11 has a different code for each kind of error; all but success are folded into
    // `kExitBadOption`.
    std::exit(code == static_cast<int>(CLI::ExitCodes::Success) ? code : kExitBadOption);
}

}  // namespace

// `wallClock` is left at its default here; whoever builds the engine sets it afterwards.
EngineConfig Options::ToEngineConfig() const {
    return {
        .assetsFolder = assetsFolder.empty() ? FindAssetsFolder() : assetsFolder,
        .dataFolder = dataFolder,
        .seed = seed,
        .device = {platform, language, VELLIORA_VERSION, VELLIORA_DEVELOPMENT != 0},
        .screenWidth = width,
        .screenHeight = height,
    };
}

std::vector<std::string> GameScenes() {
    std::vector<std::string> scenes{"Boot", "LoadScene"};
    for (int world = kFirstWorld; world <= kLastWorld; ++world) scenes.push_back(WorldSceneName(world));
    scenes.insert(scenes.end(), {WorldSceneName(kChristmasWorld), "Minigame", "Debug"});
    return scenes;
}

Options ReadOptions(Program program, int argc, char** argv) {
    Options options = Defaults(program);
    CLI::App app;
    Describe(app, options, program);
    app.parse(argc, argv);
    return options;
}

Options ParseOptions(Program program, int argc, char** argv) {
    try {
        return ReadOptions(program, argc, argv);
    } catch (const CLI::ParseError& error) {
        Exit(program, error);
    }
}

void RefuseOptions(Program program, const std::string& reason) {
    Exit(program, CLI::ValidationError(reason));
}

std::string FindAssetsFolder() {
    // The link leads to the program itself, whatever the working directory. For /usr/bin/velliora
    // without /usr/bin/assets, the result is /usr/share/velliora/assets, which is not checked for
    // existence.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = programFolder / "assets";
    return std::filesystem::exists(beside) ? beside : programFolder.parent_path() / "share/velliora/assets";
}

}  // namespace velliora
