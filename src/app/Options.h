#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace velliora {

/// What the command line asks for.
struct Options {
    std::string dataFolder;  ///< Empty: nothing is kept.
    std::string scene;       ///< Empty: the usual start.
    int width = 540;
    int height = 960;
    DevicePlatform platform = DevicePlatform::Android;
    std::string language = "en";
    std::uint64_t seed = 1;

    // The driver's own.
    std::optional<DateTime> now;
    std::string script;  ///< Empty: standard input.

    EngineConfig ToEngineConfig() const;
};

enum class Program { Game, Driver };

/// Reads the command line. Prints the usage and exits if it is wrong or asks for help.
Options ParseOptions(Program program, int argc, char** argv);
/// The assets beside the running program, or where they were installed.
std::string FindAssetsFolder();

}  // namespace velliora
