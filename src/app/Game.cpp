#include "app/Game.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <optional>

#include "app/BootObjects.h"
#include "app/WholeTemplates.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateCheck.h"
#include "event/ChristmasEventManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/WorldID.h"
#include "platform/local/LocalServices.h"

namespace velliora {
namespace {

constexpr const char* kBootScene = "Boot";
constexpr int kWorlds[] = {1, 2, 3, kChristmasWorld};

EngineConfig Configure(const Options& options, WallClock::Source wallClock) {
    EngineConfig config = options.ToEngineConfig();
    config.wallClock = std::move(wallClock);
    return config;
}

/// The world that the save stands in, one it has unlocked, or the event's while it is on.
bool MayEnter(const PlayerData& player, int world) {
    if (world == player.selectedWorld) return true;
    return world == kChristmasWorld ? player.christmasEventManager->IsHasEvent() : player.IsWolrdUnlocked(world);
}

/// The scene asked for, once the save shows that the player may be there. A world's scene selects that world, as
/// travelling there does, so that the profile and the scene speak of the same restaurant.
std::string StartingScene(const std::string& asked) {
    if (asked.empty()) return kBootScene;
    PlayerData& player = ProfileManager::PlayerData();
    std::vector<std::string> allowed;
    std::optional<int> askedWorld;
    for (const std::string& scene : GameScenes()) {
        const auto world = std::ranges::find_if(kWorlds, [&](int each) { return WorldSceneName(each) == scene; });
        if (world != std::end(kWorlds) && scene == asked) askedWorld = *world;
        if (world == std::end(kWorlds) || MayEnter(player, *world)) allowed.push_back(scene);
    }
    if (std::ranges::find(allowed, asked) == allowed.end()) {
        const char* reason =
            askedWorld == kChristmasWorld ? "the event is not on" : "this save has not reached that world";
        throw OptionError(fmt::format("--scene {}: {}; it can start in {}", asked, reason, fmt::join(allowed, ", ")));
    }
    if (askedWorld && player.selectedWorld != *askedWorld) player.ChangeSelectedWorld(*askedWorld);
    return asked;
}

}  // namespace

Game::Game(const Options& options, WallClock::Source wallClock)
    : engine(Configure(options, std::move(wallClock))),
      services(std::make_unique<platform::LocalServices>(options.dataFolder)) {
    if (options.scene.empty()) templateCheck = std::make_unique<TemplateCheck>(WholeTemplates());
    CreateBootObjects();
    Scenes::Load(StartingScene(options.scene));
}

Game::~Game() = default;

}  // namespace velliora
