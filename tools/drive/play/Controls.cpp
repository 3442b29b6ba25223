/*
 * Turns a player's intentions into taps and drags, looking at the game again after each short
 * wait. Wait runs the frames, and WaitUntil builds on it to poll a condition until the time is up.
 * Waiting for a named button, tapping in the scene and closing panels all stop early when a
 * tutorial shows, so callers must check the result before they go on.
 */
#include "drive/play/Controls.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"
#include "world/director/Screen.h"
#include "world/rooms/IRoomController.h"

namespace velliora {
namespace {

// Frame times add up inexactly: two frames of 0.05 s may fall a hair short of 0.1 s, and without
// this margin Wait would run a third.
constexpr double kRoundingSeconds = 0.001;
constexpr float kGlanceSeconds = 0.1f;
constexpr float kLongestClosingSeconds = 30;
constexpr int kMostPans = 10;
// Shares of the screen.
constexpr float kLongestPan = 0.4f;
constexpr float kShortestPan = 0.02f;
// Where in a collider to try, from its middle, as shares of its size.
constexpr float kProbes[] = {0, -0.3f, 0.3f};

// What leads out of a panel, those of overlays and details first. A contract is signed if the cash is there, and
// nothing is ever bought.
constexpr std::string_view kWaysOut[] = {
    "btnCancelPurchase", "skipBtn",      "continueBtn",    "btnContinue",
    "bntContinueGame",   "cancelButton", "btnCloseDetail", "btnClosePanelCustomerPack",
    "btnClose",          "closeBtn",     "closeButton",    "btnExit",
    "exitBtn",           "btnAccept",    "btnDeny"};

// A widget without a Button counts as usable, so Press also takes plain nodes.
bool IsUsable(const Node& widget) {
    const Button* button = widget.Get<Button>();
    return !button || button->IsInteractable();
}

Vec2 OnScreen(Vec3 point) {
    return Vec2(Camera::Main()->WorldToScreenPoint(point));
}

// Looks for a pixel where a tap lands on one of the target's colliders. Up to nine points on each
// are tried; one counts if it is on the screen, under no widget, and the ray through it meets that
// very collider.
std::optional<Vec2> FindSpot(Node& target) {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    for (const Collider* collider : target.GetAllInChildren<Collider>()) {
        if (!collider->IsShown()) continue;
        for (const float x : kProbes) {
            for (const float z : kProbes) {
                const Vec2 pixel =
                    OnScreen(collider->node->ToWorld((collider->centre + Vec3(x, 0, z)) * collider->size));
                if (!Area{Vec2(0), Input::ScreenSize()}.Contains(pixel) || Widgets::HitAt(widgets, pixel)) continue;
                if (Physics::Raycast(Camera::Main()->ScreenPointToRay(pixel)) == collider) return pixel;
            }
        }
        // A room's own collider stands for it: those under it are its staff's and its tips'.
        if (collider->node->Get<IRoomController>()) break;
    }
    return std::nullopt;
}

}  // namespace

void Controls::Wait(float seconds) {
    const double end = Time::UnscaledNow() + seconds - kRoundingSeconds;
    while (Time::UnscaledNow() < end) frame();
}

// Tests the condition before waiting, so even zero seconds allow one look. The default of 6 s
// makes about 60 glances; time spent inside the condition is not counted.
bool Controls::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (; !condition(); seconds -= kGlanceSeconds) {
        if (seconds <= 0) return false;
        Wait(kGlanceSeconds);
    }
    return true;
}

bool Controls::Press(std::string_view name) {
    bool pressed = false;
    // The tutorial is tested first, so that no button is tapped once one shows.
    WaitUntil([&] { return IsTutorialShown() || (pressed = PressIfThere(name)); });
    return pressed;
}

bool Controls::Press(const Node* widget) {
    // Held as a Ref because the widget may go away while frames run; the wait then ends unpressed.
    const Ref<const Node> wanted = widget;
    bool pressed = false;
    WaitUntil([&] { return !wanted || !wanted->IsShown() || (pressed = IsUsable(*wanted) && hand.TryTap(wanted)); });
    return pressed;
}

bool Controls::PressIfThere(std::string_view name) {
    for (const Node* widget : Hand::FindShown(name)) {
        const std::optional<Vec2> pixel = IsUsable(*widget) ? Hand::Reach(*widget) : std::nullopt;
        if (!pixel) continue;
        hand.Tap(*pixel);
        return true;
    }
    return false;
}

bool Controls::TapInScene(Ref<Node> target) {
    for (int pans = 0; pans <= kMostPans; ++pans) {
        // A tap on a moving picture counts as a drag.
        WaitUntil([] { return !CameraMove::instance || !CameraMove::instance->IsGliding(); });
        // Tested anew after each pan, since the frames in between may have brought up a panel or
        // removed the target.
        if (!target || !target->IsShown() || IsTutorialShown() || IsPanelOpen()) return false;
        if (const auto pixel = FindSpot(*target)) {
            hand.Tap(*pixel);
            return true;
        }
        PanTowards(OnScreen(target->WorldPosition()));
    }
    return false;
}

void Controls::PanTowards(Vec2 pixel) {
    const Vec2 middle = Input::ScreenSize() / 2.0f;
    const float side = std::min(Input::ScreenSize().x, Input::ScreenSize().y);
    // The stroke runs from the target towards the middle. On a screen of 1000 by 2000, a target
    // 1000 to the right gives -1000, clamped to -400: a drag from x = 700 to x = 300.
    const Vec2 stroke = glm::clamp(middle - pixel, -side * kLongestPan, side * kLongestPan);
    if (glm::length(stroke) < side * kShortestPan) return Wait(kGlanceSeconds);
    hand.Drag(middle - stroke / 2.0f, middle + stroke / 2.0f);
}

bool Controls::ClosePanels() {
    return WaitUntil(
        [this] {
            // Stops at the first button that takes a tap, so the panels are looked at afresh
            // before the next one.
            if (IsPanelOpen())
                std::ranges::any_of(kWaysOut, [this](std::string_view name) { return PressIfThere(name); });
            // A tutorial also ends this with true, perhaps with a panel still open; TapInScene
            // checks for both.
            return !IsPanelOpen() || IsTutorialShown();
        },
        kLongestClosingSeconds);
}

bool Controls::IsPanelOpen() {
    return UIManager::instance && !UIManager::instance->ShownPanels().empty();
}

}  // namespace velliora
