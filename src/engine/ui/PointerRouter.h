#pragma once

#include <optional>

#include "engine/ui/Pointer.h"

namespace velliora {

/// Turns the pointer's presses and moves into the events of Pointer.h.
class PointerRouter {
public:
    void Update();

private:
    void Press(Node* hit);
    void Move();
    void BeginDrag();
    void Release(Node* hit);
    void EndPress(Node* clickTarget);

    struct Tap {
        double time;
        Vec2 position;
    };

    PointerEvent event;
    /// Kept from one press to the next, to tell a double tap.
    std::optional<Tap> lastTap;
    Ref<Node> origin;  ///< What the press hit, until it turns into a drag.
    Ref<Node> pressed;
    Ref<Node> clickable;
    Vec2 lastDragPosition{0};
};

}  // namespace velliora
