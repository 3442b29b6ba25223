#include "engine/ui/PointerRouter.h"

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SettingUp.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"

namespace velliora {
namespace {

constexpr float kDragThreshold = 20;  // canvas units
/// A press this soon after a tap, and this near it, is the second of a double tap.
constexpr double kDoubleTapSeconds = 0.3;
constexpr float kDoubleTapReach = 60;  // canvas units

template <class Handler>
Handler* ShownAs(const std::unique_ptr<Behaviour>& behaviour) {
    return behaviour->IsShown() ? dynamic_cast<Handler*>(behaviour.get()) : nullptr;
}

/// The nearest node, from this one upwards, with a handler that accepts.
template <class Handler>
Node* FindTarget(Node* node, auto accepts) {
    for (; node; node = node->Parent()) {
        for (const auto& behaviour : node->Behaviours()) {
            const Handler* handler = ShownAs<Handler>(behaviour);
            if (handler && accepts(*handler)) return node;
        }
    }
    return nullptr;
}

template <class Handler>
Node* FindTarget(Node* node) {
    return FindTarget<Handler>(node, [](const Handler&) { return true; });
}

/// What a press that hit this node acts on: what it clicks, or else what it presses.
Node* TapTarget(Node* hit) {
    Node* clickable = FindTarget<ClickHandler>(hit);
    return clickable ? clickable : FindTarget<PressHandler>(hit);
}

/// Where the screen's corners meet the scene: what moves them moves the whole scene under a finger.
std::optional<std::pair<Vec3, Vec3>> SceneView() {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return std::pair(camera->ScreenToWorldPoint(Vec2(0)), camera->ScreenToWorldPoint(Input::ScreenSize()));
}

template <class Handler>
void Send(Ref<Node> target, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; target && i < target->Behaviours().size(); ++i) {
        Behaviour* behaviour = target->Behaviours()[i].get();
        auto* handler = dynamic_cast<Handler*>(behaviour);
        if (handler && behaviour->IsEnabled()) (handler->*handle)(event);
    }
}

}  // namespace

void PointerRouter::Update() {
    Input& input = Input::Get();
    input.SetPointerOverWidget(false);
    if (!Input::PointerHeld() && !Input::PointerUp() && input.Wheel() == 0) return;

    event.position = Input::PointerPosition();
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    const PlacedWidget* widget = Widgets::HitAt(widgets, event.position);
    const Ref<Node> hit = widget && widget->surface.interactable ? widget->rect->node : nullptr;
    // The wheel zooms on through a bubble.
    input.SetPointerOverWidget(widget && !(widget->surface.inWorld && input.Wheel() != 0));

    if (hit && input.Wheel() != 0) {
        if (ScrollView* view = hit->GetInParents<ScrollView>()) view->Wheel(input.Wheel());
    }
    if (Input::PointerDown()) return Press(hit, !widget, widgets);
    const bool isPressing = Input::PointerHeld() || Input::PointerUp();
    if (isPressing && !MayTap()) Withhold();
    Move();
    if (Input::PointerUp()) Release(hit);
}

bool PointerRouter::MayTap() {
    // Two fingers pinch, and a world still setting itself up lies behind the last picture of the one before.
    return Input::Touches().size() < 2 && !SettingUp::IsUnderWay();
}

void PointerRouter::Withhold() {
    if (tap.isWithheld) return;
    tap.isWithheld = true;
    tap.target = nullptr;
    tap.hasActed = false;
    clickable = nullptr;
}

void PointerRouter::Press(Node* hit, bool onScene, const std::vector<PlacedWidget>& widgets) {
    const double sinceTap = tap.endTime && tap.hasActed ? Time::UnscaledNow() - *tap.endTime : kDoubleTapSeconds;
    const bool isSecondTap = sinceTap >= 0 && sinceTap < kDoubleTapSeconds &&
                             glm::distance(event.position, tap.position) / Canvas::ScaleFactor() < kDoubleTapReach;
    firstTap = isSecondTap ? std::optional(std::move(tap)) : std::nullopt;
    event = {.position = event.position, .pressPosition = event.position};
    lastDragPosition = event.position;
    origin = hit;
    tap = {
        .position = event.position, .onScene = onScene, .around = Around(widgets, event.position), .view = SceneView()};
    // A press on the scene waits for the scene's pickers to ask what it acts on.
    Node* target = TapTarget(hit);
    const bool isThere = target && WasThereToTap(target);
    clickable = isThere ? FindTarget<ClickHandler>(hit) : nullptr;
    pressed = isThere ? FindTarget<PressHandler>(hit) : nullptr;
    tap.target = isThere ? target : nullptr;
    tap.hasActed = isThere;
    Send(pressed, &PressHandler::OnPointerDown, event);
    if (!MayTap()) Withhold();
}

std::vector<PointerRouter::Reachable> PointerRouter::Around(const std::vector<PlacedWidget>& widgets, Vec2 press) {
    const Area reach = Area{press, press}.Grown(kDoubleTapReach * Canvas::ScaleFactor());
    std::vector<Reachable> around;
    for (const PlacedWidget& widget : widgets) {
        if (!widget.TakesHits() || !widget.Visible().Overlaps(reach)) continue;
        around.push_back({widget.surface, widget.surface.interactable ? TapTarget(widget.rect->node) : nullptr});
    }
    return around;
}

bool PointerRouter::WasThereToTap(const Node* target) const {
    if (!firstTap) return true;
    const std::vector<Reachable>& around = firstTap->around;
    const auto there = std::find_if(around.rbegin(), around.rend(),
                                    [&](const Reachable& widget) { return widget.surface.Covers(tap.position); });
    if (there != around.rend()) return !tap.onScene && there->target.Get() == target;
    // The scene was there, and lies as it did unless the view has moved since, or what the first tap woke, built or
    // sent away in it.
    if (!tap.onScene) return false;
    if (firstTap->onScene && firstTap->target.Get() == target) return true;
    return SceneView() == firstTap->view && (!firstTap->onScene || IsWhereItWas(*firstTap));
}

bool PointerRouter::IsWhereItWas(const Tap& scene) {
    const Node* node = scene.target.Get();
    return node && node->IsShown() && node->WorldPosition() == scene.place;
}

Node* PointerRouter::SceneTarget(Node* hit) {
    // A widget took this tap, or none may.
    if (!tap.onScene || tap.isWithheld) return nullptr;
    tap.target = hit && WasThereToTap(hit) ? hit : nullptr;
    tap.hasActed = tap.target != nullptr;
    if (tap.target) tap.place = tap.target->WorldPosition();
    return tap.target.Get();
}

void PointerRouter::Move() {
    const float travel = glm::distance(event.position, event.pressPosition) / Canvas::ScaleFactor();
    isAstray |= travel > kDragThreshold;
    if (origin && travel > kDragThreshold) BeginDrag();
    if (!event.dragged || !event.dragged->IsShown()) return;
    event.delta = (event.position - std::exchange(lastDragPosition, event.position)) / Canvas::ScaleFactor();
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::BeginDrag() {
    const Vec2 direction = event.position - event.pressPosition;
    event.dragged = FindTarget<DragHandler>(origin, [&](const DragHandler& h) { return h.WantsDrag(direction); });
    // A press within a list is the list's once it strays, whichever way it goes: a swipe across a button there is
    // never a tap on it.
    if (!event.dragged) event.dragged = FindTarget<ScrollView>(origin);
    if (!event.dragged) return;
    origin = nullptr;
    clickable = nullptr;
    if (pressed != event.dragged) EndPress(nullptr);
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
}

void PointerRouter::Release(Node* hit) {
    const Ref<Node> dropTarget = FindTarget<DropHandler>(hit);
    EndPress(FindTarget<ClickHandler>(hit) == clickable ? clickable.Get() : nullptr);
    if (event.dragged && dropTarget != event.dragged) Send(dropTarget, &DropHandler::OnDrop, event);
    Send(event.dragged, &DragHandler::OnEndDrag, event);
    if (!event.dragged && !isAstray) tap.endTime = Time::UnscaledNow();
    // The scene's pickers may still ask about this tap, later in the frame.
    Tap ended = std::move(tap);
    std::optional<Tap> first = std::move(firstTap);
    *this = {};
    tap = std::move(ended);
    firstTap = std::move(first);
}

void PointerRouter::EndPress(Node* clickTarget) {
    const Ref<Node> target = clickTarget;
    const Ref<Node> released = std::exchange(pressed, nullptr);
    Send(released, &PressHandler::OnPointerUp, event);
    Send(target, &ClickHandler::OnPointerClick, event);
    Send(released, &PressHandler::OnPointerExit, event);
}

}  // namespace velliora
