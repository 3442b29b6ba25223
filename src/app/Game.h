#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/Engine.h"

namespace velliora {

namespace platform {
class LocalServices;
}

/// The whole game: the one place where the engine, the platform and the game's own objects are wired together.
class Game {
public:
    Game(const Options& options, WallClock::Source wallClock);
    ~Game();

    Engine engine;
    const std::unique_ptr<platform::LocalServices> services;
};

}  // namespace velliora
