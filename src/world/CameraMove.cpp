#include "world/CameraMove.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/scene/SettingUp.h"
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

/// Of the views that the first view's search looks at in a frame: a share of a frame's time, and few enough frames for
/// the whole search to end while the last picture of the journey stays on screen.
constexpr std::size_t kFirstViewsPerFrame = 12000;

// World units.
constexpr float kArrivalDistance = 0.01f;
constexpr float kDragDeadZone = 0.1f;
constexpr float kRoomFocusDrop = 6.5f;
const Vec3 kStoryShot{-40, 30, -35};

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
    FindFirstView();
}

void CameraMove::FindFirstView() {
    Start(TakeFirstView());
}

FirstView::Search CameraMove::LookForFirstView(bool glide) {
    // A glide leaves the size to the zoom under way; at once, the size may be any between a room's and the widest.
    const bool isZooming = _IsForceInZoom || _IsForceOutZoom;
    const float size = isZooming ? _ForceZoomTarget : camera->orthographicSize;
    return FirstView::Search(*camera, node->WorldPosition(), size, glide ? size : kRoomSize,
                             glide ? size : kLargestSize, Vec3(BorderX_Left, BorderY_Bottom, BorderZ_Bottom),
                             Vec3(BorderX_Right, BorderY_Top, BorderZ_Top));
}

void CameraMove::ShowFirstView(bool glide) {
    FirstView::Search search = LookForFirstView(glide);
    search.Continue(std::numeric_limits<std::size_t>::max());
    if (glide) return GlideTo(search.Best().place);
    TakeView(search.Best());
}

void CameraMove::TakeView(const FirstView& view) {
    camera->orthographicSize = view.size;
    node->SetWorldPosition(view.place);
}

Routine CameraMove::TakeFirstView() {
    // After the rest of the world's first frame, which puts the prices on the signs, and before it is drawn; the
    // search takes a few frames, which the player does not see, nor moves the camera in.
    co_await EndOfFrame();
    SettingUp::Begin();
    isLookingForFirstView = true;
    FirstView::Search search = LookForFirstView(false);
    while (!search.Continue(kFirstViewsPerFrame)) co_await NextFrame();
    TakeView(search.Best());
    isLookingForFirstView = false;
    SettingUp::End();
}

void CameraMove::Step() {
    ZoomCamera();
    const bool wasDragging = std::exchange(isDragging, false);
    if (isFollowTarget) {
        if (FollowTargetTrans) MoveSmoothlyTo(FollowTargetTrans->WorldPosition());
    } else if (_IsChangeCameraPos) {
        Glide();
    } else if (IsFreeToMove() && Input::PointerHeld() && Input::Touches().size() < 2) {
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
    GlideTo(pos, std::move(callback));
}

void CameraMove::GlideTo(Vec3 pos, std::function<void()> callback) {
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

    // What holds the drag holds the player's zoom too: the restaurant behind a panel, or a shot of the story, keeps
    // the look it was given.
    if (!IsFreeToMove()) return;
    if (Input::Pinch() != 0) Zoom(Input::Pinch() * kPinchZoomPerPixel);
    if (Input::KeyHeld(Key::KeypadPlus)) Zoom(kKeyZoomPerFrame);
    if (Input::KeyHeld(Key::KeypadMinus)) Zoom(-kKeyZoomPerFrame);
}

bool CameraMove::IsFreeToMove() const {
    return !isFollowTarget && !_IsChangeCameraPos && !isLookingForFirstView && !IsPopupOpen() && !IsTutorialShown();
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
