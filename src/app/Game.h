#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/Engine.h"

namespace velliora {

namespace platform {
class LocalServices;
}
class TemplateCheck;

/// The whole game: the one place where the engine, the platform and the game's own objects are wired together.
class Game {
public:
    Game(const Options& options, WallClock::Source wallClock);
    ~Game();

    Engine engine;
    const std::unique_ptr<platform::LocalServices> services;

private:
    /// Every layout and world, checked while the boot's bar fills; a start in a named scene goes without.
    std::unique_ptr<TemplateCheck> templateCheck;
};

}  // namespace velliora
