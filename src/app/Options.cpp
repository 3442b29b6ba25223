#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/Format.h"

namespace velliora {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserDataFolder() {
    const std::string data = Environment("XDG_DATA_HOME");
    return (data.empty() ? Environment("HOME") + "/.local/share" : data) + "/velliora";
}

std::string SystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(name);
        if (!locale.empty()) return locale == "C" || locale.starts_with("C.") ? "en" : locale.substr(0, 2);
    }
    return "en";
}

void ReadSize(const std::string& text, Options& options) {
    const auto sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < kSmallestSide || pixels > kLargestSide) throw CLI::ValidationError("--size", "try 540x960");
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

void AddDriverOptions(CLI::App& app, Options& options) {
    app.add_option("--seed", options.seed, "Seed of the random draws");
    const auto readNow = [&options](const std::string& text) {
        options.now = DateTime::Parse(text);
        if (!options.now) throw CLI::ValidationError("--now", "try 2030-01-07T12:00:00");
    };
    app.add_option_function<std::string>("--now", readNow, "The wall clock at the start");
    app.add_option("script", options.script, "File of commands (default: standard input)")->check(CLI::ExistingFile);
}

}  // namespace

EngineConfig Options::ToEngineConfig() const {
    return {
        .assetsFolder = FindAssetsFolder(),
        .dataFolder = dataFolder,
        .seed = seed,
        .device = {platform, language, VELLIORA_VERSION, VELLIORA_DEVELOPMENT != 0},
        .screenWidth = width,
        .screenHeight = height,
    };
}

Options ParseOptions(Program program, int argc, char** argv) {
    Options options;
    options.dataFolder = UserDataFolder();

    CLI::App app(program == Program::Game ? "Velliora, an idle restaurant game" : "Velliora, driven by a script");
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--data-dir", options.dataFolder, "Where the save lives")->capture_default_str();
    app.add_option("--scene", options.scene, "Start in this scene, such as Minigame");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "Screen size in pixels, WxH");
    const std::map<std::string, DevicePlatform> platforms{
        {"android", DevicePlatform::Android}, {"iphone", DevicePlatform::IPhone}, {"desktop", DevicePlatform::Desktop}};
    app.add_option_function<std::string>(
           "--platform", [&](const std::string& name) { options.platform = platforms.at(name); },
           "The device that the game is told it runs on")
        ->check(CLI::IsMember(platforms));

    if (program == Program::Driver) {
        AddDriverOptions(app, options);
    } else {
        options.seed = std::random_device()();
        options.language = SystemLanguage();
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(app.exit(error));
    }
    return options;
}

std::string FindAssetsFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = programFolder / "assets";
    return std::filesystem::exists(beside) ? beside : programFolder.parent_path() / "share/velliora/assets";
}

}  // namespace velliora
