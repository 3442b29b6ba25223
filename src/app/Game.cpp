#include "app/Game.h"

#include "app/BootObjects.h"
#include "engine/scene/Scenes.h"
#include "platform/local/LocalServices.h"

namespace velliora {
namespace {

constexpr const char* kBootScene = "Boot";

EngineConfig Configure(const Options& options, WallClock::Source wallClock) {
    EngineConfig config = options.ToEngineConfig();
    config.wallClock = std::move(wallClock);
    return config;
}

}  // namespace

Game::Game(const Options& options, WallClock::Source wallClock)
    : engine(Configure(options, std::move(wallClock))),
      services(std::make_unique<platform::LocalServices>(options.dataFolder)) {
    CreateBootObjects();
    Scenes::Load(options.scene.empty() ? kBootScene : options.scene);
}

Game::~Game() = default;

}  // namespace velliora
