#include "app/Game.h"

#include "engine/scene/Scenes.h"

namespace velliora {
namespace {

EngineConfig Configure(const Options& options, WallClock::Source wallClock) {
    EngineConfig config = options.ToEngineConfig();
    config.wallClock = std::move(wallClock);
    return config;
}

}  // namespace

Game::Game(const Options& options, WallClock::Source wallClock) : engine(Configure(options, std::move(wallClock))) {
    if (!options.scene.empty()) Scenes::Load(options.scene);
}

}  // namespace velliora
