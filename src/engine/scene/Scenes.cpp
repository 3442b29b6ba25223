/*
 * Switches between scenes and drives the behaviours of two trees, the active scene's and the
 * persistent one. Load only records a name; SwitchIfAsked later builds the next tree, destroys the
 * old one and wakes the new. Enlist puts a behaviour in the first-frame queue and, if it has
 * steps, among the steppers that Run walks. Destroyed nodes are held until FreeDestroyed, because
 * the steppers are raw pointers into them.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/data/Assets.h"
#include "engine/rehearsal/Rehearsal.h"
#include "engine/scene/SettingUp.h"
#include "engine/scene/Template.h"

namespace velliora {
namespace {

constexpr float kHeldProgress = 0.9f;

}  // namespace

Scenes::Scenes() : persistent(std::make_unique<Node>("Persistent")), root(std::make_unique<Node>("")) {}

Scenes::~Scenes() {
    Clear();
}

void Scenes::Load(std::string name) {
    Get().prepared.reset();
    Get().requested = std::move(name);
}

void Scenes::Prepare(std::string name) {
    Rehearsal::Get().Begin(name);
    Get().prepared = std::move(name);
}

float Scenes::Progress() {
    if (Get().prepared) return kHeldProgress;
    return Get().requested ? 1 : 0;
}

void Scenes::Activate() {
    // The name is copied into Load's parameter before Load resets `prepared`.
    if (Get().prepared) Load(*Get().prepared);
}

void Scenes::Keep(Node* node) {
    if (node->Parent() != Persistent()) node->SetParent(Persistent());
    // Persistent behaviours step first, so a move between the trees changes the order.
    Get().steppersUnsorted = true;
}

Data Scenes::Description(std::string_view name, const Data& arguments) {
    const std::string key = std::string(name) + (arguments.IsNull() ? "" : arguments.ToJson());
    const auto known = descriptions.find(key);
    if (known != descriptions.end()) return known->second;
    // The right side is evaluated first, so an expansion that throws leaves no empty entry behind.
    return descriptions[key] = Assets::Templates().Expand(name, arguments);
}

void Scenes::SwitchIfAsked() {
    if (!requested) return;
    // Cleared before anything else runs, so a Load from a hook below stays pending for the next
    // switch.
    const std::string name = *std::exchange(requested, std::nullopt);
    std::unique_ptr<Node> next = Rehearsal::Get().Finish(name);
    if (!next) {
        next = std::make_unique<Node>(name);
        BuildInto(*next, Description(name));
    }
    descriptions.clear();

    root->Destroy();
    Bury(std::exchange(root, std::move(next)));
    FreeDestroyed();

    activeName = name;
    // Comes before waking, so that a Begin from one of the new scene's hooks holds.
    SettingUp::End();
    root->Wake();
    loaded.Emit();
}

void Scenes::Clear() {
    root->DestroyChildren();
    root->Destroy();
    // Later objects may rely on earlier ones to the last.
    while (persistent->ChildCount() > 0) persistent->Child(persistent->ChildCount() - 1)->Destroy();
    persistent->Destroy();
    FreeDestroyed();
}

void Scenes::Enlist(Behaviour& behaviour) {
    if (!behaviour.hadFirstFrame) awaitingFirstFrame.emplace_back(&behaviour);
    if (behaviour.steps == 0 || behaviour.listed) return;
    behaviour.listed = true;
    steppers.push_back(&behaviour);
    steppersUnsorted = true;
}

void Scenes::Bury(std::unique_ptr<Node> node) {
    destroyed.push_back(std::move(node));
}

void Scenes::FreeDestroyed() {
    // Hidden behaviours must leave the raw list before their nodes are freed.
    TidySteppers();
    std::exchange(destroyed, {});
}

void Scenes::TidySteppers() {
    std::erase_if(steppers, [](Behaviour* behaviour) { return !(behaviour->listed = behaviour->shown); });
    if (!std::exchange(steppersUnsorted, false)) return;
    std::ranges::sort(steppers, {}, &Behaviour::serial);
    // Stable, so each group stays in serial order: serials 3, 1, 2, with 2 persistent, sort to 1,
    // 2, 3 and end as 2, 1, 3.
    std::ranges::stable_partition(steppers, [this](Behaviour* it) { return it->node->IsWithin(persistent.get()); });
}

void Scenes::RunFirstFrames() {
    // A first-frame hook may show more objects, whose own hooks then run in this frame too.
    while (!awaitingFirstFrame.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(awaitingFirstFrame, {})) {
            // A behaviour queued twice runs its hook once. One that is hidden by now keeps its
            // flag unset, so Enlist will queue it again.
            if (behaviour && behaviour->shown && !std::exchange(behaviour->hadFirstFrame, true)) {
                behaviour->OnFirstFrame();
            }
        }
    }
}

void Scenes::Run(unsigned kind, void (Behaviour::*hook)()) {
    if (steppersUnsorted) TidySteppers();
    // By index: a step may enlist others, which wait for the next pass.
    for (std::size_t i = 0, count = steppers.size(); i < count; ++i) {
        Behaviour* behaviour = steppers[i];
        // A behaviour hidden earlier in this pass is still listed until the next tidying, hence
        // the check.
        if ((behaviour->steps & kind) && behaviour->shown && behaviour->hadFirstFrame) (behaviour->*hook)();
    }
}

void Scenes::RunFixedSteps() {
    Run(Behaviour::kFixedStep, &Behaviour::FixedStep);
}

void Scenes::RunSteps() {
    Run(Behaviour::kStep, &Behaviour::Step);
}

void Scenes::RunLateSteps() {
    // What was shown during this frame is about to be drawn, so it gets its first-frame hook now.
    RunFirstFrames();
    Run(Behaviour::kLateStep, &Behaviour::LateStep);
}

std::vector<Behaviour*> Scenes::AllBehaviours() {
    std::vector<Behaviour*> all;
    for (Node* top : {persistent.get(), root.get()}) {
        for (const Node* node : top->Subtree()) {
            for (const auto& behaviour : node->Behaviours()) all.push_back(behaviour.get());
        }
    }
    return all;
}

void Scenes::NotifyPause(bool paused) {
    for (Behaviour* behaviour : AllBehaviours()) {
        if (behaviour->shown) behaviour->OnPause(paused);
    }
}

void Scenes::NotifyQuit() {
    for (Behaviour* behaviour : AllBehaviours()) {
        // Hidden behaviours are told as well, provided they were created.
        if (behaviour->created) behaviour->OnQuit();
    }
}

}  // namespace velliora
