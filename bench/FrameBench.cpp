// A stepped and drawn frame at 540x960, with the HUD.

#include <algorithm>
#include <array>
#include <cmath>

#include "Rig.h"
#include "agents/customer/Customer.h"
#include "drive/Furnish.h"
#include "drive/play/Bot.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/tutorials/TutorialConfig.h"
#include "progression/tutorials/TutorialStep.h"
#include "progression/tutorials/Tutorials.h"
#include "progression/tutorials/UIFocusBlocker.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"
#include "world/director/GameManager.h"
#include "world/rooms/RoomKinds.h"

namespace velliora::bench {
namespace {

constexpr int kFrames = 300;
constexpr int kSettlingFrames = 40;
constexpr int kFramesAfterAGlide = 30;  // for the picture to be drawn anew at its size, and smoothed
constexpr int kLongestGlide = 600;
constexpr int kFollowingFrames = 120;
constexpr int kFirstViews = 30;
constexpr float kWorldCameraSize = 25;  ///< As every world's camera starts.
/// Game time within which the tutorial's player is through, with the cash that it is given.
constexpr double kLongestTutorial = 2 * 3600;

/// A pinch, one stroke after another from the size that the camera has, each eased in and out and followed by a pause
/// in which the fingers rest: sizes, and the frames that each takes.
struct Stroke {
    float size;
    int frames, pause;
};
constexpr Stroke kPinch[] = {{30, 100, 30}, {10, 100, 30}, {25, 80, 30}, {20, 40, 30}};

/// What the player does in each of a number of frames, the settling ones before them included (as frame -1).
struct Activity {
    const char* name;
    int frames;
    void (*perform)(int frame);
    /// Lets the camera arrive, drawing every frame; nothing to do for most.
    void (*finish)(const std::function<void()>& frame) = [](const std::function<void()>&) {};
    /// Sets the scene up after the settling frames, drawing frames that are not counted.
    void (*prepare)(const std::function<void()>& frame) = [](const std::function<void()>&) {};
};

/// Draws frames until the camera's glide has ended, and then until its picture is drawn anew and smoothed.
void GlideToTheEnd(const std::function<void()>& frame) {
    for (int i = 0; i < kLongestGlide && CameraMove::instance->IsGliding(); ++i) frame();
    for (int i = 0; i < kFramesAfterAGlide; ++i) frame();
}

float Eased(float share) {
    return share * share * (3 - 2 * share);
}

/// The pinch's size in a frame, from the size that it started at.
float PinchedSize(float from, int frame) {
    for (const Stroke& stroke : kPinch) {
        if (frame < stroke.frames)
            return from + (stroke.size - from) * Eased(static_cast<float>(frame) / static_cast<float>(stroke.frames));
        frame -= stroke.frames;
        if (frame < stroke.pause) return stroke.size;
        frame -= stroke.pause;
        from = stroke.size;
    }
    return from;
}

constexpr int PinchFrames() {
    int frames = 0;
    for (const Stroke& stroke : kPinch) frames += stroke.frames + stroke.pause;
    return frames;
}

const Activity kActivities[] = {
    {"Still", kFrames, [](int) {}},
    {"Shop", kFrames,
     [](int) {
         if (!UIManager::instance->isHasPopupOnScene) UIManager::instance->ShowPanelShop();
     }},
    // A drag back and forth, after which the camera glides to the kitchen, as a shortcut to it does.
    {"Pan", kFrames,
     [](int frame) {
         if (frame < 0) return;
         Node& rig = *CameraMove::instance->node;
         rig.SetPosition(rig.Position() + Vec3(0.3f, 0, 0.1f) * std::cos(static_cast<float>(frame) / 20));
     },
     [](const std::function<void()>& frame) {
         CameraMove::instance->FocusRoom(*GameManager::instance->KitchenRoom->node);
         GlideToTheEnd(frame);
     }},
    {"Zoom", PinchFrames(),
     [](int frame) {
         if (frame < 0) return;
         static float start = 0;
         CameraMove& mover = *CameraMove::instance;
         if (frame == 0) start = mover.camera->orthographicSize;
         mover.Zoom(mover.camera->orthographicSize - PinchedSize(start, frame));
     }},
    // From the opening story's wide shot to a room, then after a guest, and back to the overview.
    {"Glide", 0, [](int) {},
     [](const std::function<void()>& frame) {
         CameraMove& mover = *CameraMove::instance;
         mover.FocusRoom(*GameManager::instance->KitchenRoom->node);
         GlideToTheEnd(frame);
         mover.SetTargetFollow(GameManager::instance->customersInRes.front()->node);
         for (int i = 0; i < kFollowingFrames; ++i) frame();
         mover.StopFollow();
         for (int i = 0; i < kFollowingFrames; ++i) frame();
     },
     [](const std::function<void()>& frame) {
         CameraMove::instance->Story1();
         GlideToTheEnd(frame);
     }},
};

void DrawFrames(benchmark::State& state, const Activity& activity) {
    Rig rig;
    rig.Fill();
    for (int i = 0; i < kSettlingFrames; ++i) {
        activity.perform(-1);
        rig.Show();
    }
    activity.prepare([&] { rig.Show(); });
    Timings frames;
    gl::DrawCount most;
    const auto frame = [&] {
        frames.Time([&] {
            const gl::DrawCount count = rig.Show();
            most = {std::max(most.draws, count.draws), std::max(most.triangles, count.triangles)};
        });
    };
    for (int i = 0; i < activity.frames; ++i) {
        activity.perform(i);
        frame();
    }
    activity.finish(frame);
    frames.Report(state, "median", 0.5);
    frames.Report(state, "p99", 0.99);
    frames.Report(state, "longest", 1);
    state.counters["frames"] = static_cast<double>(frames.Count());
    state.counters["draws"] = most.draws;
    state.counters["triangles"] = most.triangles;
    state.counters["memory_mb"] = ResidentMegabytes();
}

/// The drawn frames that look for the view in which a world is first seen, as the world's first frames do, from the
/// camera's size there; and the whole search at once, as the story's end has it. The world has only its first rooms
/// and a sign on every other plot, and the HUD the event's button, which world 1's tables bring on.
void FirstView(benchmark::State& state, int world) {
    Rig rig;
    Furnish(rig.driver, 1);
    EnterWorld(rig.driver, world);
    rig.Show(kSettlingFrames);
    Timings frames, searches;
    CameraMove& mover = *CameraMove::instance;
    std::size_t longestSearch = 0;
    for (int i = 0; i < kFirstViews; ++i) {
        mover.camera->orthographicSize = kWorldCameraSize;
        mover.FindFirstView();
        std::size_t framesOfSearch = 0;
        do {
            frames.Time([&] { rig.Show(); });
            ++framesOfSearch;
        } while (mover.IsLookingForFirstView());
        longestSearch = std::max(longestSearch, framesOfSearch);
        mover.camera->orthographicSize = kWorldCameraSize;
        searches.Time([&] { mover.ShowFirstView(false); });
    }
    frames.Report(state, "median", 0.5);
    frames.Report(state, "p99", 0.99);
    frames.Report(state, "longest", 1);
    searches.Report(state, "search_median", 0.5);
    searches.Report(state, "search_longest", 1);
    state.counters["search_frames"] = static_cast<double>(longestSearch);
}

bool IsSpotlit() {
    return Tutorials::instance && Tutorials::instance->blocker->IsShown();
}

bool IsThroughTheTutorial() {
    return Tutorials::instance && !Tutorials::instance->IsActiveOnScene() &&
           ProfileManager::Config().tutorialConfig->GetTutorialSteps().empty();
}

/// Spares the player the hours of saving up between the steps, though not before the story is over, and not the stars
/// that open the next world.
void Subsidise() {
    PlayerData& player = ProfileManager::PlayerData();
    if (!Tutorials::instance || Tutorials::instance->IsShow || GameManager::instance->GetTotalWaiter() == 0) return;
    const bool isOnlyTravelLeft = ProfileManager::Config().tutorialConfig->GetTutorialSteps().size() <= 1;
    if (!isOnlyTravelLeft && player.GetTotalStarEarned() > TutorialStep::StarsForNextWorld() / 3) return;
    if (player.GetCash() < (isOnlyTravelLeft ? 1'000'000 : 30'000)) player.AddCash(50 + player.GetCash() / 10);
}

/// The whole tutorial from a new save, played by following the spotlight, at 540x1260 in Vietnamese, whose long labels
/// leave the hand the least room: every frame drawn with the spotlight, stepped and drawn. The frames in which the
/// guide speaks are drawn too, so that the scenery's picture is kept as for a player; the rest are only stepped.
void Hand(benchmark::State& state) {
    Rig rig([](Options& options) {
        options.width = 540;
        options.height = 1260;
        options.language = "vi";
    });
    Timings frames;
    const auto frame = [&] {
        if (!Tutorials::instance || !Tutorials::instance->IsActiveOnScene()) return rig.driver.Frame();
        // The frame that takes the spotlit tap draws what the tap opens, and no spotlight.
        Timings one;
        one.Time([&] { rig.Show(); });
        if (IsSpotlit()) frames.Add(one);
    };
    Bot bot(frame);
    const double end = Time::UnscaledNow() + kLongestTutorial;
    while (!IsThroughTheTutorial() && Time::UnscaledNow() < end) {
        bot.Act();
        Subsidise();
    }
    if (!IsThroughTheTutorial()) state.SkipWithError("the player did not get through the tutorial");
    frames.Report(state, "median", 0.5);
    frames.Report(state, "p99", 0.99);
    frames.Report(state, "longest", 1);
    state.counters["frames"] = static_cast<double>(frames.Count());
}

const bool kRegistered = std::ranges::all_of(kActivities, [](const Activity& activity) {
    return Register(std::string("Frame/") + activity.name,
                    [&](benchmark::State& state) { DrawFrames(state, activity); });
});

const bool kHandRegistered = Register("Frame/Hand", Hand);

const bool kFirstViewsRegistered = std::ranges::all_of(std::array{2, 3}, [](int world) {
    return Register("Frame/FirstView/" + std::to_string(world),
                    [world](benchmark::State& state) { FirstView(state, world); });
});

}  // namespace
}  // namespace velliora::bench
