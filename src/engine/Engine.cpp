#include "engine/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/animation/Controllers.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/model/Models.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/rehearsal/Rehearsal.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/text/Fonts.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Widgets.h"

namespace velliora {
namespace {

/// How long a quit waits for another program that holds the save, as a backup or a look at it does.
constexpr std::chrono::seconds kQuitPatience{4};

#ifdef __GLIBC__
constexpr int kLargeBlockBytes = 256 * 1024;
constexpr int kMostHeaps = 4;
#endif

/// A journey frees a whole world: its light maps, textures and meshes. Blocks that large go straight back to the
/// system, and the drawing threads share a few heaps, so that what is freed cannot leave the heap in pieces that grow
/// with every journey.
void ReturnLargeBlocksPromptly() {
#ifdef __GLIBC__
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
        mallopt(M_ARENA_MAX, kMostHeaps);
        return true;
    }();
    (void)once;
#endif
}

}  // namespace

/// Each system may use those above it. The scenes come last, since behaviours use them all.
struct Engine::Systems {
    const EngineConfig config;

    Device device{config.device};
    WallClock wallClock{config.wallClock};
    Random random{config.seed};
    Time time{};
    Assets assets{config.assetsFolder};
    Models models{};
    Controllers controllers{};
    Settings settings{config.dataFolder};
    Scheduler scheduler{};
    Tweens tweens{};
    NavMesh navMesh{};
    Physics physics{};
    Input input{{config.screenWidth, config.screenHeight}};
    Fonts fonts{};
    Sprites sprites{};
    Widgets widgets{};

    Rehearsal rehearsal{};
    Scenes scenes{};
};

Engine::Engine(const EngineConfig& config) {
    ReturnLargeBlocksPromptly();
    systems = std::make_unique<Systems>(config);
}

Engine::~Engine() = default;

void Engine::Frame(float realSeconds) {
    Systems& s = *systems;
    s.time.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.widgets.HandleInput();

    while (s.time.TakeFixedStep()) {
        s.scenes.RunFixedSteps();
        s.physics.FindContacts();
    }
    s.scenes.RunFirstFrames();
    s.scenes.RunSteps();
    s.scheduler.RunCalls();
    s.scheduler.RunRoutines();
    s.tweens.Step();
    s.scenes.RunLateSteps();
    s.scheduler.RunEndOfFrame();

    s.scenes.SwitchIfAsked();
    s.widgets.Settle();
    s.scenes.FreeDestroyed();
    s.settings.EndFrame(realSeconds);
}

void Engine::SetPaused(bool paused) {
    if (Speaker::Exists()) Speaker::Get().SetPaused(paused);
    systems->scenes.NotifyPause(paused);
    // What goes to the background must be on the disk before the system may end it. What comes back has only begun to
    // take the time away, and is stored at the end of its first frame, as one moment of the game.
    if (paused) {
        Settings::CommitNow();
    } else {
        Settings::Commit();
    }
}

bool Engine::Quit() {
    systems->scenes.NotifyQuit();
    if (Settings::CommitNow(kQuitPatience)) return true;
    Log::Error("Quitting without the play since the last save: {}", Settings::Failure());
    return false;
}

}  // namespace velliora
