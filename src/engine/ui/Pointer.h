#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

// A behaviour takes pointer events by also deriving from these. Each kind of event goes to the nearest node that
// handles it, from the widget that was hit upwards. A handler may hide or destroy its own node.
namespace velliora {

class Node;

struct PointerEvent {
    Vec2 position{0};       ///< Pixels, y up.
    Vec2 pressPosition{0};  ///< Pixels, y up.
    Vec2 delta{0};          ///< The movement since the last drag event, in canvas units.
    Ref<Node> dragged{};    ///< During a drag and at its drop.
};

/// Handling presses does not by itself make a node take hits.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: the pointer lifted, or began to drag something else.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp` and the click, if there was one.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// Pressed and released on this node, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// False leaves a drag that sets out in this direction to the nodes above.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// Every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// After the drop. It comes even if the node was hidden meanwhile.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

}  // namespace velliora
