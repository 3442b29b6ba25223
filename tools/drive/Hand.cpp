/*
 * Finds nodes by name, works out a pixel where a tap would get to them, and pushes input events
 * there, running the game between events. Names go through FindShown and Reach before a tap is
 * sent; ScrollIntoView alternates Reach with Drag until the node can be reached or scrolling stops
 * helping. Gestures run frames, so points and widget lists gathered before one may be out of date
 * after it.
 */
#include "drive/Hand.h"

#include <algorithm>

#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"

namespace velliora {
namespace {

constexpr int kDragFrames = 12;
constexpr int kRestFrames = 20;
constexpr int kLongestCoast = 120;  // frames
constexpr int kMostScrolls = 40;
constexpr float kShortestScroll = 40;  // canvas units; a shorter drag would be a tap
// Where in a widget to try, along each axis.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

bool HasName(const Node& node, const std::vector<std::string>& steps) {
    // A cheap test on the last step, made before the path is built. A nameless node can pass only
    // when that step starts with '#'.
    if (node.name.empty() ? !steps.back().starts_with('#') : !node.name.ends_with(steps.back())) return false;
    const std::vector<std::string> path = Split(node.Path(), '/');
    // Walks both lists from the end and skips names that do not match. "PanelShop/btnClose" fits
    // "Root/PanelShop/Header/btnClose": btnClose matches, Header is skipped, PanelShop uses up the
    // steps.
    auto step = steps.rbegin();
    for (auto name = path.rbegin(); name != path.rend() && step != steps.rend(); ++name) {
        if (*name == *step) ++step;
    }
    // The last names must be equal, or a node "my_btnClose" beneath a "btnClose" would pass, as
    // the walk would skip its own name.
    return path.back() == steps.back() && step == steps.rend();
}

/// In pixels; empty when it is off screen or scrolled out of view.
Area VisiblePart(const Node& node) {
    const WidgetSurface surface = WidgetSurface::Of(node);
    return surface.toScreen.Around(surface.area).Within(surface.clip);
}

std::optional<Vec2> ReachInScene(const Node& node) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec2 point(camera->WorldToScreenPoint(node.WorldPosition()));
    const bool free = Area{Vec2(0), Input::ScreenSize()}.Contains(point) && !Widgets::HitAt(Widgets::Collect(), point);
    return free ? std::optional(point) : std::nullopt;
}

}  // namespace

std::vector<Node*> Hand::FindShown(std::string_view name) {
    const std::vector<std::string> steps = Split(name, '/');
    std::vector<Node*> found;
    // Persistent nodes come first, so FindReachable prefers them when both trees hold the name.
    for (Node* root : {Scenes::Persistent(), Scenes::Root()}) {
        for (Node* node : root->Subtree()) {
            if (node->IsShown() && HasName(*node, steps)) found.push_back(node);
        }
    }
    return found;
}

std::optional<Vec2> Hand::Reach(const Node& node) {
    if (!node.IsShown()) return std::nullopt;
    if (!node.Get<Rect>()) return ReachInScene(node);
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    const auto target = std::ranges::find(widgets, node.Get<Rect>(), &PlacedWidget::rect);
    return target != widgets.end() ? Reach(widgets, *target) : std::nullopt;
}

// `target` must be an element of `widgets` and not a copy, because `hit < &target` compares places
// in that vector: a hit earlier in the list does not count as in front.
std::optional<Vec2> Hand::Reach(const std::vector<PlacedWidget>& widgets, const PlacedWidget& target) {
    if (target.Visible().IsEmpty()) return std::nullopt;
    const Node* node = target.rect->node;
    const ClickHandler* button = node->Get<ClickHandler>();
    // Tries up to 25 points of the visible part, the centre first, then (0.3, 0.5), (0.7, 0.5) and
    // so on, so a partly covered widget can still be reached.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = target.Visible().At({x, y});
            const PlacedWidget* hit = Widgets::HitAt(widgets, point);
            const Node* hitNode = hit ? hit->rect->node : nullptr;
            // A button must get the click itself. A label is reached when nothing foreign is in front of it.
            const bool reached = button ? hit && hitNode->GetInParents<ClickHandler>() == button
                                        : !hit || hit < &target || hitNode->IsWithin(node);
            if (reached) return point;
        }
    }
    return std::nullopt;
}

Node* Hand::FindReachable(std::string_view name) {
    for (Node* node : FindShown(name)) {
        if (Reach(*node)) return node;
    }
    return nullptr;
}

void Hand::Tap(Vec2 point) {
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
    frame();
}

void Hand::Tap(std::string_view name) {
    // No frame runs between the two calls of Reach, so the second finds a point as the first did.
    if (const Node* node = FindReachable(name)) return Tap(*Reach(*node));

    const std::string quoted = '"' + std::string(name) + '"';
    const std::vector<Node*> shown = FindShown(name);
    if (shown.empty()) throw CommandError(quoted + " is hidden, or there is no such node");
    // Nothing was reachable, so the message describes the last node found: what lies at the centre
    // of its visible part, if it has one.
    const Area visible = VisiblePart(*shown.back());
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    const PlacedWidget* cover = visible.IsEmpty() ? nullptr : Widgets::HitAt(widgets, visible.Center());
    throw CommandError(quoted + (cover ? " is covered by " + cover->rect->node->Path() : " is off screen"));
}

bool Hand::TryTap(const Node* node) {
    // A null or hidden node gives false here, which also guards the dereference below.
    if (!ScrollIntoView(node)) return false;
    Tap(*Reach(*node));
    return true;
}

void Hand::Drag(Vec2 from, Vec2 to, bool fling) {
    Touch(TouchPhase::Began, from);
    // Stops one step short of `to`: from 0 to 120 the finger is held at 10, 20 and on to 110, and
    // the events after the loop put it at 120.
    for (int i = 1; i < kDragFrames; ++i) Touch(TouchPhase::Held, Lerp(from, to, static_cast<float>(i) / kDragFrames));
    for (int i = 0; !fling && i < kRestFrames; ++i) Touch(TouchPhase::Held, to);
    Touch(TouchPhase::Ended, to);
    frame();
}

// Node and view are held as Ref and tested again after each drag, since the frames it runs can
// change the scene.
bool Hand::ScrollIntoView(Ref<const Node> node) {
    for (int scrolls = 0; node && node->IsShown() && scrolls < kMostScrolls; ++scrolls) {
        if (Reach(*node)) return true;
        const Rect* rect = node->Get<Rect>();
        // Looks for the nearest enclosing view that a touch can reach, passing over those that are
        // covered or scrolled away.
        Ref<ScrollView> view = node->GetInParents<ScrollView>();
        while (view && !Reach(*view->node)) view = view->node->Parent()->GetInParents<ScrollView>();
        if (!rect || !view) return false;

        // The drag stays in the middle of the view, and brings the node towards it.
        const Area window = VisiblePart(*view->node);
        // Axes() drops the direction the view does not scroll in. In a view from y 0 to 1000, a
        // node centred at -700 wants 1200; the limit cuts that to 700, so the finger goes from 150
        // to 850 and the next round does the rest.
        const Vec2 wanted = (window.Center() - rect->ScreenBounds().Center()) * view->Axes();
        const Vec2 stroke = glm::clamp(wanted, -0.7f * window.Size(), 0.7f * window.Size());
        if (glm::length(stroke) < kShortestScroll * Canvas::ScaleFactor()) return false;
        const Vec2 before = rect->ScreenBounds().Center();
        Drag(window.Center() - stroke / 2.0f, window.Center() + stroke / 2.0f);
        // Lets the view settle, so that the distance below is measured at rest.
        for (int i = 0; i < kLongestCoast && view && view->IsMoving(); ++i) frame();
        // Less than a pixel of movement means the view has no further to go. `rect` belongs to the
        // node, so the node is tested first.
        if (node && glm::distance(rect->ScreenBounds().Center(), before) < 1) return false;
    }
    return false;
}

void Hand::Pinch(Vec2 middle, float from, float to) {
    const auto fingers = [&](TouchPhase phase, float apart) {
        // Both fingers are pushed before the one frame, so they move together; 200 pixels apart
        // puts them 100 to either side of the middle.
        for (const int finger : {0, 1}) {
            Input::Push(TouchEvent{phase, middle + Vec2((finger - 0.5f) * apart, 0), finger});
        }
        frame();
    };
    fingers(TouchPhase::Began, from);
    for (int i = 1; i <= kDragFrames; ++i)
        fingers(TouchPhase::Held, Lerp(from, to, static_cast<float>(i) / kDragFrames));
    fingers(TouchPhase::Ended, to);
    frame();
}

void Hand::Wheel(Vec2 point, float notches) {
    Input::Push(WheelEvent{notches, point});
    frame();
}

void Hand::Type(std::string text) {
    Input::Push(TextEvent{std::move(text)});
    frame();
}

void Hand::Press(Key key) {
    // Down and up get a frame each, so the game sees the key held for one.
    for (const bool down : {true, false}) {
        Input::Push(KeyEvent{key, down});
        frame();
    }
}

void Hand::Touch(TouchPhase phase, Vec2 point) {
    Input::Push(TouchEvent{phase, point});
    frame();
}

}  // namespace velliora
