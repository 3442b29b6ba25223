#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Device.h"
#include "engine/time/DateTime.h"

namespace velliora {

/// Everything that the engine is handed from outside.
struct EngineConfig {
    std::string assetsFolder;
    std::string dataFolder;  ///< Empty: settings are kept in memory only.
    std::uint64_t seed = 1;
    WallClock::Source wallClock = WallClock::System;
    DeviceInfo device;
    int screenWidth = 540;
    int screenHeight = 960;
};

/// Owns the engine's systems and runs the frame. One exists at a time; it needs no window.
class Engine {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();

    /// Advances the game by one frame that took `realSeconds`.
    void Frame(float realSeconds);
    /// Tells the game that the application went to the background, and commits what it saved; or that it came back,
    /// and commits at the end of the next frame.
    void SetPaused(bool paused);
    /// Runs the quit hooks and commits, waiting a few seconds for another program that holds the save; false, and
    /// said in the log, if the play since the last commit could not be saved. An engine destroyed without it is a
    /// killed game.
    [[nodiscard]] bool Quit();

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
};

}  // namespace velliora
