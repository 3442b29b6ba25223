/*
 * Changes the field of view by one degree per call, whatever the frame time, and eases the pitch
 * along with it.
 */
#include "minigame/MNCameraManager.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/Scripting.h"

namespace velliora::minigame {
namespace {

// Degrees.
constexpr float kNarrowestView = 30, kWideView = 85, kWidestView = 110;
constexpr float kClosePitch = 56, kFarPitch = 72;

constexpr float kTiltPerSecond = 10;

}  // namespace

void MNCameraManager::ZoomIn() {
    if (camera->fieldOfView > kNarrowestView) camera->fieldOfView -= 1;
    TiltTowards(kClosePitch);
}

void MNCameraManager::ZoomOut() {
    if (camera->fieldOfView < kWidestView) camera->fieldOfView += 1;
    TiltTowards(kFarPitch);
}

void MNCameraManager::ChangeCamOutRotation() {
    TiltTowards(camera->fieldOfView > kWideView ? kFarPitch : kClosePitch);
}

void MNCameraManager::TiltTowards(float pitch) {
    // The share is taken of the angle still left, so the tilt slows as it nears its goal: a frame
    // of 0.02 s covers 0.2 of it, and one of 0.1 s or more lands on it.
    const float share = Clamp01(Time::Delta() * kTiltPerSecond);
    camera->node->SetRotation(glm::slerp(camera->node->Rotation(), FromEuler({pitch, 0, 0}), share));
}

}  // namespace velliora::minigame
