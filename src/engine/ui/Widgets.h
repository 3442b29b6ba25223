#pragma once

#include <vector>

#include "engine/core/Ambient.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetSurface.h"

namespace velliora {

class Canvas;
class Layout;
class Rect;
class WorldCanvas;

/// A shown widget and where it appears. Good until the game next runs.
struct PlacedWidget {
    const Rect* rect;
    WidgetSurface surface;

    /// The part of it that is not clipped, in pixels.
    Area Visible() const { return surface.toScreen.Around(surface.area).Within(surface.clip); }
    bool TakesHits() const;
    bool Covers(Vec2 pixel) const;
    /// The part of it that shows something, in pixels: a label's words rather than its whole box.
    Area Inked() const;
    /// Whether a label shows words there.
    bool IsLabel() const;
};

/// The interface as a whole: what is shown, in which order, and what the pointer does to it.
class Widgets : public Ambient<Widgets> {
public:
    /// Every shown widget, from back to front.
    static std::vector<PlacedWidget> Collect(bool forDrawing = false);
    /// The frontmost of them that takes a hit at that pixel, or null.
    static const PlacedWidget* HitAt(const std::vector<PlacedWidget>& widgets, Vec2 pixel);
    /// Whether something solid and not clear in front of the one at `index` hides that pixel of it. What lies within
    /// `besides`, or within the widget, or holds it, does not count.
    static bool IsHiddenAt(const std::vector<PlacedWidget>& widgets, std::size_t index, Vec2 pixel,
                           const Node* besides = nullptr);

    /// What a tap on the scene acts on, given what it hit there: see `PointerRouter::SceneTarget`.
    static Node* SceneTarget(Node* hit) { return Get().pointer.SceneTarget(hit); }

    /// After `Input::BeginFrame`.
    void HandleInput();
    /// Follows the screen's size, and runs the layouts that are due.
    void Settle();

    // Those that are shown; each keeps its own entry.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<WorldCanvas>> worldCanvases;
    std::vector<Ref<Layout>> layouts;

private:
    PointerRouter pointer;
    Vec2 screenSize{0};
};

}  // namespace velliora
