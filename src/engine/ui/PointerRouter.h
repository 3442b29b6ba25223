#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/WidgetSurface.h"

namespace velliora {

struct PlacedWidget;

/// Turns the pointer's presses and moves into the events of Pointer.h.
///
/// A tap acts on what is under it when it presses. The second tap of a double tap (soon after a tap, at about its
/// place) is dropped where what lies under it now was not there to tap when the first pressed: what the first tap
/// opened, put in a button's place or slid under the finger waits for a tap of its own, while a button tapped quickly
/// stays pressable and its neighbours take their own taps.
///
/// A press is no tap once a second finger touches the screen, nor while the scene sets itself up. Within a list, a
/// press that goes further than a tap may is the list's drag, whichever way it goes.
class PointerRouter {
public:
    void Update();
    /// What a tap that reached the scene acts on, given what it hit there; null for nothing. The pickers of the scene
    /// ask, on the press or on the release, and then act on that alone.
    Node* SceneTarget(Node* hit);

private:
    /// A widget that took hits near a press, as it was then.
    struct Reachable {
        WidgetSurface surface;
        Ref<Node> target;  ///< What a tap on it acted on; null where it took the tap and did nothing.
    };
    struct Tap {
        Vec2 position{0};
        /// What it acted on: a widget, or a node of the scene. A tap that acted on nothing makes no double tap.
        Ref<Node> target{};
        bool hasActed = false;
        bool onScene = false;  ///< No widget was under it.
        /// A second finger, or a scene still setting itself up, took it from the taps: it acts on nothing.
        bool isWithheld = false;
        /// When it ended, in unscaled seconds; none while it is held, or once it has turned into a drag.
        std::optional<double> endTime{};
        /// What a second tap could have reached as this one pressed: the widgets within a double tap's reach that
        /// took hits, from back to front. Where none of them lay, the scene was there, and its node is `target`.
        std::vector<Reachable> around{};
        /// Where the screen's corners met the scene as it pressed; none without a camera.
        std::optional<std::pair<Vec3, Vec3>> view{};
        /// Where its node of the scene stood as it acted on it.
        Vec3 place{0};
    };

    void Press(Node* hit, bool onScene, const std::vector<PlacedWidget>& widgets);
    /// Whether a press may be a tap in this frame.
    static bool MayTap();
    /// Takes the press under way from the taps: it clicks nothing and acts on nothing in the scene, while what it
    /// presses or drags goes on until it lifts.
    void Withhold();
    /// The widgets that take hits within a double tap's reach of a press, and what a tap on each acts on.
    static std::vector<Reachable> Around(const std::vector<PlacedWidget>& widgets, Vec2 press);
    /// Whether what the press under way reaches, a widget's target or a node of the scene, was there to tap where it
    /// is when the first tap of its double tap pressed; always, for a press that is no second tap.
    bool WasThereToTap(const Node* target) const;
    /// Whether the node of the scene that a tap acted on is still shown where it stood then.
    static bool IsWhereItWas(const Tap& scene);
    void Move();
    void BeginDrag();
    void Release(Node* hit);
    void EndPress(Node* clickTarget);

    PointerEvent event;
    /// The press under way, or the last one.
    Tap tap;
    /// While the press under way is the second of a double tap: the first.
    std::optional<Tap> firstTap;
    Ref<Node> origin;  ///< What the press hit, until it turns into a drag.
    Ref<Node> pressed;
    Ref<Node> clickable;
    /// The press has gone further than a tap may, even if it has come back since.
    bool isAstray = false;
    Vec2 lastDragPosition{0};
};

}  // namespace velliora
