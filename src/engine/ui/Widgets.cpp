/*
 * Lists the shown widgets from back to front, and finds which one a pixel hits or whether
 * something hides it. `Collect` settles the screen size and layouts first, then walks the world
 * canvases and after them the screen canvases, handing each child a surface made from its
 * parent's. The hit and hiding tests work on that list, taking a later entry to lie in front.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"

namespace velliora {
namespace {

void CollectSubtree(const Node& node, const WidgetSurface& surface, std::vector<PlacedWidget>& widgets) {
    if (const Rect* rect = node.Get<Rect>()) widgets.push_back({rect, surface});
    if (surface.clip.IsEmpty()) return;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.Child(i);
        // A nested canvas is a root of its own in `Collect`; walking into it here as well would
        // list its widgets twice.
        const bool hasOwnTurn = !child.IsActive() || child.Get<Canvas>() || child.Get<WorldCanvas>();
        if (!hasOwnTurn) CollectSubtree(child, surface.Enter(child), widgets);
    }
}

/// The nodes of the canvases, those with the lowest rank first.
template <class T>
std::vector<const Node*> InOrder(const std::vector<Ref<T>>& canvases, auto rankOf) {
    std::vector<std::pair<float, const Node*>> ranked;
    for (const Ref<T>& canvas : canvases) ranked.emplace_back(rankOf(*canvas), canvas->node);
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    std::vector<const Node*> nodes;
    for (const auto& entry : ranked) nodes.push_back(entry.second);
    return nodes;
}

/// Whether it hides what lies behind it: a box, even one that only dims, but neither a clear one, which only takes the
/// taps of a panel that leaves the restaurant in view, nor a ring, which marks what lies within it, nor one that its
/// group has faded out.
bool Hides(const PlacedWidget& widget) {
    const Image* image = widget.rect->node->Get<Image>();
    if (!widget.surface.solid || !image || image->Alpha() <= 0 || widget.surface.alpha <= 0 || image->box.ring > 0)
        return false;
    return image->box.top.a > 0 || image->box.bottom.a > 0;
}

}  // namespace

bool PlacedWidget::TakesHits() const {
    const Node& node = *rect->node;
    // A set `hits` decides in place of solidity and handlers, yet even a true one gives way when
    // `blocksHits` is false.
    return surface.blocksHits && rect->hits.value_or(surface.solid || node.Get<ClickHandler>() ||
                                                     node.Get<DragHandler>() || node.Get<DropHandler>());
}

bool PlacedWidget::Covers(Vec2 pixel) const {
    return surface.Covers(pixel);
}

Area PlacedWidget::Inked() const {
    const Text* text = rect->node->Get<Text>();
    if (!text) return Visible();
    const Area box = rect->Bounds();
    // Words are capped at the box, so the slack is never negative. Words of 60 by 20 in a box of
    // 100 by 40, aligned at 0.5 each way, start (20, 10) from its minimum.
    const Vec2 words = glm::min(Vec2(text->PreferredWidth(), text->PreferredHeight(box.Size().x)), box.Size());
    const Vec2 corner = box.min + (box.Size() - words) * text->align;
    return surface.toScreen.Around({corner, corner + words}).Within(surface.clip);
}

bool PlacedWidget::IsLabel() const {
    const Text* text = rect->node->Get<Text>();
    return text && !text->GetText().empty() && !Inked().IsEmpty();
}

std::vector<PlacedWidget> Widgets::Collect(bool forDrawing) {
    Widgets& self = Get();
    self.Settle();
    std::vector<PlacedWidget> widgets;
    // Depth is negated to put far canvases first: depths 5 and 12 rank as -5 and -12, so the one
    // at 12 leads.
    for (const auto& roots : {InOrder(self.worldCanvases, [](const WorldCanvas& canvas) { return -canvas.Depth(); }),
                              InOrder(self.canvases, [](const Canvas& canvas) { return canvas.order; })}) {
        for (const Node* root : roots) CollectSubtree(*root, WidgetSurface::Of(*root, forDrawing), widgets);
    }
    return widgets;
}

const PlacedWidget* Widgets::HitAt(const std::vector<PlacedWidget>& widgets, Vec2 pixel) {
    // Searches from the end of the list, the front of the screen. The result points into
    // `widgets`, so it lasts no longer than that vector.
    const auto hit = std::find_if(widgets.rbegin(), widgets.rend(), [pixel](const PlacedWidget& widget) {
        return widget.Covers(pixel) && widget.TakesHits();
    });
    return hit != widgets.rend() ? &*hit : nullptr;
}

bool Widgets::IsHiddenAt(const std::vector<PlacedWidget>& widgets, std::size_t index, Vec2 pixel, const Node* besides) {
    const Node& node = *widgets[index].rect->node;
    for (std::size_t front = index + 1; front < widgets.size(); ++front) {
        // What lies elsewhere is passed over before the family is looked up.
        if (!widgets[front].Covers(pixel) || !Hides(widgets[front])) continue;
        const Node& other = *widgets[front].rect->node;
        // Children follow their parent in the list, so without this test a widget's own child
        // could count as hiding it.
        if ((besides && other.IsWithin(besides)) || other.IsWithin(&node) || node.IsWithin(&other)) continue;
        return true;
    }
    return false;
}

void Widgets::HandleInput() {
    pointer.Update();
}

void Widgets::Settle() {
    // Canvases are fitted before the layouts run. `screenSize` starts at zero, so the first real
    // size counts as a change.
    if (screenSize != Input::ScreenSize()) {
        screenSize = Input::ScreenSize();
        for (const Ref<Canvas>& canvas : canvases) canvas->FitScreen();
    }
    Layout::Settle(layouts);
}

}  // namespace velliora
