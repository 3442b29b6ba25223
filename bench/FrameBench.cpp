// A stepped and drawn frame at 540x960, with the HUD.

#include <algorithm>
#include <cmath>

#include "Rig.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"

namespace velliora::bench {
namespace {

constexpr int kFrames = 300;
constexpr int kSettlingFrames = 40;

/// What the player does in a frame; `swing` goes back and forth between -1 and 1.
struct Activity {
    const char* name;
    void (*perform)(float swing);
};

const Activity kActivities[] = {
    {"Still", [](float) {}},
    {"Shop",
     [](float) {
         if (!UIManager::instance->isHasPopupOnScene) UIManager::instance->ShowPanelShop();
     }},
    {"Pan",
     [](float swing) {
         Node& rig = *CameraMove::instance->node;
         rig.SetPosition(rig.Position() + Vec3(0.3f, 0, 0.1f) * swing);
     }},
    {"Zoom", [](float swing) { Camera::Main()->orthographicSize += 0.1f * swing; }},
};

void DrawFrames(benchmark::State& state, const Activity& activity) {
    Rig rig;
    rig.Fill();
    Timings frames;
    gl::DrawCount most;
    for (int i = -kSettlingFrames; i < kFrames; ++i) {
        activity.perform(std::cos(static_cast<float>(i + kSettlingFrames) / 20));
        if (i < 0) {
            rig.Show();
            continue;
        }
        frames.Time([&] {
            const gl::DrawCount count = rig.Show();
            most = {std::max(most.draws, count.draws), std::max(most.triangles, count.triangles)};
        });
    }
    frames.Report(state, "median", 0.5);
    frames.Report(state, "p99", 0.99);
    state.counters["draws"] = most.draws;
    state.counters["triangles"] = most.triangles;
    state.counters["memory_mb"] = ResidentMegabytes();
}

const bool kRegistered = std::ranges::all_of(kActivities, [](const Activity& activity) {
    return Register(std::string("Frame/") + activity.name,
                    [&](benchmark::State& state) { DrawFrames(state, activity); });
});

}  // namespace
}  // namespace velliora::bench
