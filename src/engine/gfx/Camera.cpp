/*
 * Converts points between the world, the viewport and the screen. Each conversion works from a
 * view built afresh out of the node and the fields, so a moved camera counts at once.
 */
#include "engine/gfx/Camera.h"

#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(Camera);

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Input::ScreenSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const View view = GetView();
    const Vec3 local = glm::conjugate(view.rotation) * (point - view.position);
    // Dividing by the extent at the near depth or beyond keeps a point beside or behind the camera
    // from blowing up. The z returned is not clamped, so it still tells such a point apart.
    return {Vec2(local) / view.HalfExtent(std::max(local.z, view.NearDepth())) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float depth) const {
    const View view = GetView();
    const Vec2 offset = (ScreenToViewportPoint(point) * 2.0f - 1.0f) * view.HalfExtent(depth);
    return view.position + view.rotation * Vec3(offset, depth);
}

Vec2 Camera::ScreenToViewportPoint(Vec2 point) const {
    return point / Vec2(Input::ScreenSize());
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const float near = GetView().NearDepth();
    const Vec3 origin = ScreenToWorldPoint(point, near);
    // The second point lies further along for either sign of the near depth: 0.1 gives 0.2, and
    // -50 gives 0. At exactly 0 both would coincide, leaving no direction.
    return {origin, glm::normalize(ScreenToWorldPoint(point, near + std::abs(near)) - origin)};
}

float Camera::PixelsPerUnit(Vec3 point) const {
    const View view = GetView();
    const float depth = std::max(glm::dot(point - view.position, view.Forward()), view.NearDepth());
    // With a screen 1080 pixels high and a half height of 20 units, this is 1080 / 2 / 20 = 27.
    return Vec2(Input::ScreenSize()).y / 2 / view.HalfExtent(depth).y;
}

View Camera::GetView() const {
    const Vec2 screen = Input::ScreenSize();
    return {node->WorldPosition(), node->WorldRotation(), orthographic,
            orthographicSize,      fieldOfView,           screen.x / screen.y};
}

void Camera::Bind(FieldReader& field) {
    field("orthographic", orthographic);
    field("orthographicSize", orthographicSize);
    field("fieldOfView", fieldOfView);
}

void Camera::OnShown() {
    instance = this;
}

void Camera::OnHidden() {
    // Another camera may have been shown before this one is hidden, and must stay the main one.
    if (instance == this) instance = nullptr;
}

}  // namespace velliora
