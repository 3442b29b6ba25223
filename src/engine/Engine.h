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
    /// Tells the game that the application went to the background or came back, and commits what it saved.
    void SetPaused(bool paused);
    /// Runs the quit hooks and commits. An engine destroyed without it is a killed game.
    void Quit();

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
};

}  // namespace velliora
