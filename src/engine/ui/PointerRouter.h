#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Pointer.h"

namespace velliora {

struct PlacedWidget;

/// Turns the pointer's presses and moves into the events of Pointer.h.
///
/// The second tap of a double tap (soon after a tap, at about its place) acts only on what the first acted on: it goes
/// there while that still takes taps where the first tap was, and nowhere otherwise. So what the first tap put in its
/// place, or slid under the finger, waits for a tap of its own, while a button tapped quickly stays pressable.
class PointerRouter {
public:
    void Update();
    /// What a tap that reached the scene acts on, given what it hit there; null for nothing. The pickers of the scene
    /// ask, on the press or on the release, and then act on that alone.
    Node* SceneTarget(Node* hit);

private:
    void Press(Node* hit, const std::vector<PlacedWidget>& widgets);
    /// What the second tap of a double tap goes to: what the first tap acted on, if a tap where it was still reaches
    /// it.
    Node* SecondTapTarget(const std::vector<PlacedWidget>& widgets) const;
    void Move();
    void BeginDrag();
    void Release(Node* hit);
    void EndPress(Node* clickTarget);

    struct Tap {
        Vec2 position{0};
        /// What it acted on: a widget, or a node of the scene. A tap that acted on nothing makes no double tap.
        Ref<Node> target{};
        bool hasActed = false;
        bool onScene = false;
        /// When it ended, in unscaled seconds; none while it is held, or once it has turned into a drag.
        std::optional<double> endTime{};
    };

    PointerEvent event;
    /// The press under way, or the last one.
    Tap tap;
    /// While the press under way is the second of a double tap: the first.
    std::optional<Tap> firstTap;
    Ref<Node> origin;  ///< What the press hit, until it turns into a drag.
    Ref<Node> pressed;
    Ref<Node> clickable;
    /// What a release must be over for the click to come: the clickable widget that the press hit.
    Ref<Node> clickableHit;
    bool strayed = false;
    Vec2 lastDragPosition{0};
};

}  // namespace velliora
