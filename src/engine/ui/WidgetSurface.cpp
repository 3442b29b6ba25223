/*
 * Works out how a node appears on the screen. It climbs to the root, a node with no parent or with
 * a WorldCanvas, then enters each node on the way back down. Entering appends the node's transform
 * and, if it has a Rect, lets its enabled widgets alter the result.
 */
#include "engine/ui/WidgetSurface.h"

#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WorldCanvas.h"

namespace velliora {
namespace {

Affine LocalTransform(const Node& node) {
    const Quat rotation = node.Rotation();
    return {Vec2(rotation * kRight) * node.Scale().x, Vec2(rotation * kUp) * node.Scale().y,
            Vec2(node.Origin() + node.Position())};
}

}  // namespace

WidgetSurface WidgetSurface::Of(const Node& node, bool forDrawing) {
    const bool isRoot = !node.Parent() || node.Get<WorldCanvas>();
    return (isRoot ? WidgetSurface{.forDrawing = forDrawing} : Of(*node.Parent(), forDrawing)).Enter(node);
}

WidgetSurface WidgetSurface::Enter(const Node& child) const {
    WidgetSurface inner = *this;
    inner.toScreen = toScreen * LocalTransform(child);
    inner.solid = false;
    const Rect* rect = child.Get<Rect>();
    if (!rect) return inner;

    inner.area = rect->Bounds();
    for (const auto& behaviour : child.Behaviours()) {
        const auto* widget = dynamic_cast<const Widget*>(behaviour.get());
        if (widget && widget->IsEnabled()) widget->Affect(inner);
    }
    // The clip comes last, since a widget such as WorldCanvas may have replaced the transform and
    // clip it is made from.
    if (rect->clip) inner.clip = inner.clip.Within(inner.toScreen.Around(inner.area));
    return inner;
}

bool WidgetSurface::Covers(Vec2 pixel) const {
    return clip.Contains(pixel) && area.Contains(toScreen.Inverse()(pixel));
}

}  // namespace velliora
