#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace velliora {

/// What the command line asks for.
struct Options {
    std::string dataFolder;  ///< Empty: nothing is kept, which only a test asks for; the command line must name one.
    std::string scene;       ///< Empty: the usual start.
    int width = 540;
    int height = 960;
    DevicePlatform platform = DevicePlatform::Android;
    std::string language = "en";
    std::uint64_t seed = 1;
    std::string assetsFolder;  ///< Empty: beside the program, or where they were installed.

    // The driver's own.
    std::optional<DateTime> now;
    std::string script;  ///< Empty: standard input.

    EngineConfig ToEngineConfig() const;
};

enum class Program { Game, Driver };

/// How both programs end. 0: quit, with everything saved, or the usage shown as asked. 1: the game could not go on, as
/// with a data folder that cannot be used or a driver's command that cannot be done.
/// 3: the game quit, but what was played since its last save could not be written.
constexpr int kExitUnsaved = 3;
/// 105: an option that cannot work, whatever is wrong with it (unknown, missing its value, out of range), with the
/// usage.
constexpr int kExitBadOption = 105;

/// An option that the command line could hold but this save cannot follow, such as a world not reached yet.
struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The scenes that the game can start in.
std::vector<std::string> GameScenes();
/// Reads the command line. Throws `CLI::ParseError` if it is wrong or asks for help.
Options ReadOptions(Program program, int argc, char** argv);
/// The same, but prints the usage and exits if it is wrong or asks for help.
Options ParseOptions(Program program, int argc, char** argv);
/// Prints the reason and the usage, and exits as for a wrong option.
[[noreturn]] void RefuseOptions(Program program, const std::string& reason);
/// The assets beside the running program, or where they were installed.
std::string FindAssetsFolder();

}  // namespace velliora
