#pragma once

#include <array>

#include "engine/ui/Area.h"

namespace velliora {

class Node;

/// Where and how one node appears on the screen. Children start from their parent's.
struct WidgetSurface {
    /// The surface of any node on a canvas.
    static WidgetSurface Of(const Node& node, bool forDrawing = false);
    /// The surface of a child of the node that has this one.
    WidgetSurface Enter(const Node& child) const;
    /// Whether its node shows at that pixel, clipping and all.
    bool Covers(Vec2 pixel) const;

    Affine toScreen{};
    Area clip{};  ///< In pixels.
    float alpha = 1;
    /// Pixels for each canvas unit at which pictures are painted; close to the scale of `toScreen`.
    float density = 1;
    bool grey = false;
    bool interactable = true;
    bool blocksHits = true;
    bool inWorld = false;
    /// Set while drawing, when a pressed button shrinks; it is still hit at its full size.
    bool forDrawing = false;

    // These hold for the node alone.
    Area area{};  ///< What it covers, in its own space.
    bool solid = false;
    /// Lines in its own space that cut off what is drawn: a point stays where dot(cut, (x, y, 1)) is not negative.
    std::array<Vec3, 2> cuts{};
};

}  // namespace velliora
