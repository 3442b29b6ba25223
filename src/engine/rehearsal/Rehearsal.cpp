/*
 * Prepares a scene in steps: a thread expands the template, then Run builds a copy, dresses it,
 * starts the mesh from it and finally builds the untouched original. Finish may come before Run is
 * through; it then builds the scene itself and drops the rest.
 */
#include "engine/rehearsal/Rehearsal.h"

#include "engine/data/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/rehearsal/Dresser.h"
#include "engine/scene/Template.h"
#include "engine/time/Scheduler.h"

namespace velliora {
namespace {

// A fixed wait, and not one for the other thread, so that a script always gives the same run.
constexpr float kReadingSeconds = 0.3f;

}  // namespace

void Rehearsal::Begin(const std::string& scene) {
    Finish({});
    Assets::Templates().Definition(scene);  // an unknown name fails here and now
    name = scene;
    description = std::async(std::launch::async, [scene] { return Assets::Templates().Expand(scene); });
    job = Scheduler::Start(this, Run());
}

std::unique_ptr<Node> Rehearsal::Finish(const std::string& scene) {
    std::unique_ptr<Node> ready = std::move(original);
    if (scene != name) {
        ready.reset();
    } else if (!ready && description.valid()) {
        // The original is not built yet, so it is made on the spot; get() inside Build waits for
        // the thread if need be.
        ready = Build();
    }
    job.Stop();
    isDressed = false;
    copy.reset();
    description = {};
    palette.clear();
    return ready;
}

Routine Rehearsal::Run() {
    co_await RealSeconds(kReadingSeconds);
    copy = Build();

    co_await RealSeconds(0);
    for (const Node* node : copy->Subtree()) {
        for (const auto& behaviour : node->Behaviours()) {
            if (auto* dresser = dynamic_cast<Dresser*>(behaviour.get())) dresser->Dress();
        }
    }
    // Set after the last Dress, so Dressed never hands out a half-dressed copy.
    isDressed = true;

    co_await RealSeconds(0);
    // The outlines are gathered before this returns, so the copy may go while the bake still runs.
    NavMesh::BakeAhead(*copy);

    co_await RealSeconds(0);
    original = Build();
}

std::unique_ptr<Node> Rehearsal::Build() const {
    auto scene = std::make_unique<Node>(name);
    BuildInto(*scene, description.get());
    return scene;
}

}  // namespace velliora
