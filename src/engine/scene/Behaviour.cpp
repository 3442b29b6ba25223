/*
 * Decides when a behaviour's hooks run and ties its routines and timed calls to it in the
 * Scheduler.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Scheduler.h"

namespace velliora {

void Behaviour::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    RefreshShown();
}

void Behaviour::Create() {
    if (created || !IsAlive()) return;
    // Set before the hook, so that waking the node from within OnCreate does not run it twice.
    created = true;
    OnCreate();
}

void Behaviour::RefreshShown() {
    // This asks the node, since a merely disabled behaviour keeps its routines. It precedes the
    // early return because such a behaviour is already not shown when its node gets hidden.
    if (!node->IsShown()) StopRoutines();
    const bool nowShown = created && enabled && node->IsShown();
    if (shown == nowShown) return;
    shown = nowShown;
    if (!shown) return OnHidden();
    Scenes::Get().Enlist(*this);
    OnShown();
}

Job Behaviour::Start(Routine routine) {
    if (!node->IsShown()) return {};
    ranRoutines = true;
    return Scheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutines() {
    if (std::exchange(ranRoutines, false)) Scheduler::StopRoutines(this);
}

Job Behaviour::After(float seconds, std::function<void()> call) {
    return Scheduler::After(this, seconds, std::move(call));
}

Job Behaviour::Every(float firstSeconds, float intervalSeconds, std::function<void()> call) {
    return Scheduler::Every(this, firstSeconds, intervalSeconds, std::move(call));
}

void Behaviour::CancelCalls() {
    Scheduler::CancelCalls(this);
}

}  // namespace velliora
