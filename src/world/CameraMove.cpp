#include "world/CameraMove.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Canvas.h"
#include "ui/world/UIBuildTarget.h"
#include "world/director/Screen.h"

namespace velliora {

REGISTER_BEHAVIOUR(CameraMove);

namespace {

// Orthographic sizes.
constexpr float kSmallestSize = 10;
constexpr float kLargestSize = 30;
constexpr float kFollowSize = 16;
constexpr int kRoomSize = 20;
constexpr float kAfterStorySize = 20;
constexpr float kOverviewSize = 25;
constexpr float kStorySize = 40;
constexpr float kForcedZoomPerSecond = 10;
constexpr float kPinchZoomPerPixel = 0.01f;
constexpr float kKeyZoomPerFrame = 0.1f;

// World units.
constexpr float kArrivalDistance = 0.01f;
constexpr float kDragDeadZone = 0.1f;
constexpr float kRoomFocusDrop = 6.5f;
const Vec3 kStoryShot{-40, 30, -35};
/// Half a build sign, around its foot, and the ground between two of them.
constexpr float kSignReach = 2.6f;

// Canvas units along the screen's edges that the interface keeps: the counters at the top, the dock at the bottom and
// the columns of round buttons at the sides.
constexpr float kTopBand = 250;
constexpr float kBottomBand = 210;
constexpr float kSideBand = 180;

}  // namespace

void CameraMove::Bind(FieldReader& field) {
    field("camera", camera);
    field("BorderX_Left", BorderX_Left);
    field("BorderX_Right", BorderX_Right);
    field("BorderY_Top", BorderY_Top);
    field("BorderY_Bottom", BorderY_Bottom);
    field("BorderZ_Bottom", BorderZ_Bottom);
    field("BorderZ_Top", BorderZ_Top);
    field("DragSpeed", DragSpeed);
    field("smoothTime", smoothTime);
}

void CameraMove::OnCreate() {
    instance = this;
}

void CameraMove::OnFirstFrame() {
    ShowBuildSigns(false);
}

void CameraMove::ShowBuildSigns(bool glide) {
    // Measured along the screen's axes, from the rig.
    const Quat turn = camera->node->WorldRotation();
    const Vec3 right = turn * kRight, up = turn * kUp, sight = turn * kForward;
    const Vec3 rig = node->WorldPosition();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const UIBuildTarget* sign : Scenes::Root()->GetAllInChildren<UIBuildTarget>()) {
        if (!sign->node->IsShown()) continue;
        const Vec3 offset = sign->node->WorldPosition() - rig;
        const Vec2 onScreen(glm::dot(offset, right), glm::dot(offset, up));
        low = glm::min(low, onScreen - kSignReach);
        high = glm::max(high, onScreen + kSignReach);
    }
    if (low.x > high.x) return;

    // The part of the window that the interface leaves free, in canvas units.
    const Vec2 window = Input::ScreenSize() / Canvas::ScaleFactor();
    const Vec2 free = glm::max(window - Vec2(2 * kSideBand, kTopBand + kBottomBand), Vec2(1));
    const Vec2 freeMiddle(0, (kBottomBand - kTopBand) / 2);
    // An orthographic size is half the window's height in world units.
    const Vec2 sizes = (high - low) * window.y / (2.0f * free);
    const float size = std::clamp(std::max({sizes.x, sizes.y, kOverviewSize}), kSmallestSize, kStorySize);
    const float worldPerCanvas = 2 * size / window.y;
    const Vec2 middle = (low + high) / 2.0f - freeMiddle * worldPerCanvas;
    Vec3 position = rig + right * middle.x + up * middle.y;
    position = WithinBorders(position - sight * (position.y / sight.y));
    if (glide) return ChangePosition(position, {}, static_cast<int>(std::ceil(size)));
    camera->orthographicSize = size;
    node->SetWorldPosition(position);
}

void CameraMove::Step() {
    ZoomCamera();
    const bool wasDragging = std::exchange(isDragging, false);
    if (isFollowTarget) {
        if (FollowTargetTrans) MoveSmoothlyTo(FollowTargetTrans->WorldPosition());
    } else if (_IsChangeCameraPos) {
        Glide();
    } else if (!IsPopupOpen() && !IsTutorialShown() && Input::PointerHeld() && Input::Touches().size() < 2) {
        // A finger that was down already when dragging became possible starts from where it is now.
        if (!wasDragging || Input::PointerDown()) DragOrigin = Input::PointerPosition();
        isDragging = true;
        DragCamera();
    }
}

void CameraMove::ChangePosition(Vec3 pos, std::function<void()> callback, int size) {
    camera->orthographicSize = static_cast<float>(size);
    // A forced zoom that is still running would undo that size.
    _IsForceInZoom = _IsForceOutZoom = false;
    _CallbackChangeCameraPos = std::move(callback);
    _TargetChangeCameraPos = WithinBorders(pos);
    _IsChangeCameraPos = true;
}

void CameraMove::FocusRoom(const Node& room, std::function<void()> callback) {
    ChangePosition(room.WorldPosition() - kUp * kRoomFocusDrop, std::move(callback), kRoomSize);
}

void CameraMove::ZoomOutCamera(float zoom) {
    _ForceZoomTarget = zoom;
    _IsForceOutZoom = true;
    _IsForceInZoom = false;
}

void CameraMove::ZoomInCamera(float zoom) {
    _ForceZoomTarget = zoom;
    _IsForceInZoom = true;
    _IsForceOutZoom = false;
}

void CameraMove::Zoom(float increment) {
    camera->orthographicSize = std::clamp(camera->orthographicSize - increment, kSmallestSize, kLargestSize);
}

void CameraMove::SetTargetFollow(Node* target) {
    FollowTargetTrans = target;
    ZoomOutCamera(kFollowSize);
    isFollowTarget = true;
}

void CameraMove::StopFollow() {
    ZoomInCamera(kOverviewSize);
    isFollowTarget = false;
}

void CameraMove::StopFollowStory() {
    ZoomInCamera(kAfterStorySize);
    isFollowTarget = false;
}

void CameraMove::Story1() {
    ZoomOutCamera(kStorySize);
    _CallbackChangeCameraPos = {};
    _TargetChangeCameraPos = kStoryShot;
    _IsChangeCameraPos = true;
}

void CameraMove::ZoomCamera() {
    float& size = camera->orthographicSize;
    const float step = kForcedZoomPerSecond * Time::Delta();
    if (_IsForceInZoom) size = std::min(size + step, _ForceZoomTarget);
    if (_IsForceOutZoom) size = std::max(size - step, _ForceZoomTarget);
    if (size == _ForceZoomTarget) _IsForceInZoom = _IsForceOutZoom = false;

    if (Input::Pinch() != 0 && !IsTutorialShown()) Zoom(Input::Pinch() * kPinchZoomPerPixel);
    if (Input::KeyHeld(Key::KeypadPlus)) Zoom(kKeyZoomPerFrame);
    if (Input::KeyHeld(Key::KeypadMinus)) Zoom(-kKeyZoomPerFrame);
}

void CameraMove::DragCamera() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec3 move = camera->ScreenToWorldPoint(pointer) - camera->ScreenToWorldPoint(DragOrigin);
    if (glm::length(move) < kDragDeadZone) return;
    DragOrigin = pointer;

    // Sliding along the line of sight changes nothing on screen. It puts the rig on the ground, so that the borders
    // limit what is looked at.
    const Vec3 moved = node->WorldPosition() - move * DragSpeed;
    const Vec3 sight = camera->node->Forward();
    node->SetWorldPosition(WithinBorders(moved - sight * (moved.y / sight.y)));
}

void CameraMove::Glide() {
    MoveSmoothlyTo(_TargetChangeCameraPos);
    if (glm::distance(node->WorldPosition(), _TargetChangeCameraPos) >= kArrivalDistance) return;
    _IsChangeCameraPos = false;
    if (const auto callback = std::exchange(_CallbackChangeCameraPos, {})) callback();
}

void CameraMove::MoveSmoothlyTo(Vec3 target) {
    node->SetWorldPosition(SmoothDamp(node->WorldPosition(), target, velocity, smoothTime, Time::Delta()));
}

Vec3 CameraMove::WithinBorders(Vec3 position) const {
    return glm::clamp(position, Vec3(BorderX_Left, BorderY_Bottom, BorderZ_Bottom),
                      Vec3(BorderX_Right, BorderY_Top, BorderZ_Top));
}

}  // namespace velliora
