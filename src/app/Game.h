#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

namespace velliora {

/// The whole game: the one place where the engine, the platform and the game's own objects are wired together.
class Game {
public:
    Game(const Options& options, WallClock::Source wallClock);

    Engine engine;
};

}  // namespace velliora
