/*
 * Drives the glow of the models listed by FindMesh from a single endless routine, which runs until
 * the flash is turned off.
 */
#include "world/props/FlashModel.h"

#include <cmath>

#include "engine/gfx/ModelView.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(FlashModel);

void FlashModel::FindMesh() {
    const auto found = node->GetAllInChildren<ModelView>();
    renders.assign(found.begin(), found.end());
}

void FlashModel::TurnOnFlash() {
    // Ends a pulse already running, so that two never set the glow in turn.
    StopRoutines();
    Start(Pulse());
}

void FlashModel::TurnOffFlash() {
    StopRoutines();
    // The stopped pulse may have left the models partly lit.
    SetEmission(0);
}

Routine FlashModel::Pulse() {
    // The intensity rises and falls by 1 a second.
    constexpr float intensityMax = 0.6f;
    for (float phase = 0;; phase = std::fmod(phase + Time::Delta(), 2 * intensityMax)) {
        // Phase 0 gives 0, 0.6 gives the full 0.6 and 0.9 gives 0.3, so a pulse lasts 1.2 seconds.
        SetEmission(intensityMax - std::abs(phase - intensityMax));
        co_await NextFrame();
    }
}

void FlashModel::SetEmission(float intensity) {
    for (ModelView* view : renders) {
        if (view) view->emission = intensity;
    }
}

}  // namespace velliora
