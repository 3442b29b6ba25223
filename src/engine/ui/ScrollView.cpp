/*
 * Moves the content by drag, fling and wheel, and reports when it has moved. OnDrag sets both a
 * position and a velocity; once the drag ends, LateStep passes that velocity to Coast on each
 * frame, which slows it and pulls the content back from beyond an end. Clamped gives the limits
 * for all of them. LateStep compares positions last, so one signal covers a frame's moves, those
 * by other code included.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/WidgetFields.h"

namespace velliora {
namespace {

constexpr float kFriction = 2.6f;        // a fling loses its speed at this rate, per second
constexpr float kSpring = 14;            // and the pull beyond an end is undone at this one
constexpr float kVelocityTracking = 25;  // the rate at which a drag's speed forgets older frames
constexpr float kMostOverpull = 260;     // canvas units
constexpr float kRestSpeed = 12;         // canvas units a second
constexpr float kWheelStep = 150;        // canvas units

}  // namespace

REGISTER_WIDGET(ScrollView);

void ScrollView::Bind(FieldReader& field) {
    bool horizontal = false;
    field("horizontal", horizontal);
    bool vertical = !horizontal;
    field("vertical", vertical);
    field("content", content);
    axes = Vec2(horizontal, vertical);
}

void ScrollView::OnCreate() {
    GetRect().clip = true;
    lastPosition = content->Position();
}

void ScrollView::OnHidden() {
    velocity = Vec2(0);
}

void ScrollView::LateStep() {
    // A press catches a running fling.
    if (Input::PointerDown()) velocity = Vec2(0);
    if (!dragging) Coast(Time::UnscaledDelta());
    if (content->Position() == lastPosition) return;
    lastPosition = content->Position();
    scrolled.Emit();
}

void ScrollView::ScrollTo(Vec2 position) {
    velocity = Vec2(0);
    content->SetPosition(Clamped(position));
}

void ScrollView::Wheel(float notches) {
    ScrollTo(content->Position() + (axes.y > 0 ? Vec2(0, -1) : Vec2(1, 0)) * (notches * kWheelStep));
}

bool ScrollView::IsMoving() const {
    return dragging || velocity != Vec2(0) || Clamped(content->Position()) != content->Position();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return axes[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    pulledTo = content->Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The undamped sum is kept apart, or each event would damp what was damped before.
    pulledTo += event.delta * axes;
    const Vec2 inside = Clamped(pulledTo);
    const Vec2 beyond = pulledTo - inside;
    // Beyond an end the content follows at half speed at first, then ever less: a pull of 520
    // shows as 130, and none reaches 260.
    content->SetPosition(inside + beyond * kMostOverpull / (glm::abs(beyond) + 2 * kMostOverpull));

    const float seconds = Time::UnscaledDelta();
    // At 60 frames a second about 66% of the old speed stays, so one uneven last frame does not
    // decide the fling.
    if (seconds > 0) velocity = Lerp(event.delta * axes / seconds, velocity, std::exp(-kVelocityTracking * seconds));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Area view = GetRect().Bounds();
    const Vec2 origin(content->node->Origin());
    // Content smaller than the view rests where its pivot would put it.
    const Vec2 slack = glm::max(view.Size() - content->Size(), 0.0f);
    // When the content is smaller than the view, the slack terms make low and high equal, which
    // leaves one resting place.
    const Vec2 low = view.max - origin - content->Bounds().max - slack * (1.0f - content->Pivot());
    const Vec2 high = view.min - origin - content->Bounds().min + slack * content->Pivot();
    return glm::mix(position, glm::max(glm::min(position, high), low), glm::greaterThan(axes, Vec2(0)));
}

void ScrollView::Coast(float seconds) {
    const Vec2 position = content->Position() + velocity * seconds;
    const Vec2 inside = Clamped(position);
    Vec2 beyond = (position - inside) * std::exp(-kSpring * seconds);
    for (const int axis : {0, 1}) {
        velocity[axis] *= std::exp(-(beyond[axis] == 0 ? kFriction : 2 * kSpring) * seconds);
        // Decay alone would never reach 0, and IsMoving would stay true.
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
        if (std::abs(beyond[axis]) < 0.5f) beyond[axis] = 0;
    }
    if (inside + beyond != content->Position()) content->SetPosition(inside + beyond);
}

}  // namespace velliora
