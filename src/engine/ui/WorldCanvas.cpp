/*
 * Puts a 3D node's widgets on the screen as the main camera sees it. While shown, the canvas is in
 * the list that `Widgets::Collect` orders by `Depth`. `Affect` then replaces the transform and
 * clip outright rather than adding to them.
 */
#include "engine/ui/WorldCanvas.h"

#include <cmath>

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/WidgetSurface.h"
#include "engine/ui/Widgets.h"

namespace velliora {
namespace {

constexpr float kCanvasUnitsPerUnit = 48;  // on a 9:16 screen, at a camera size of 20

}  // namespace

REGISTER_WIDGET(WorldCanvas);

void WorldCanvas::Bind(FieldReader& field) {
    field("minScale", minScale);
    field("maxScale", maxScale);
}

void WorldCanvas::OnShown() {
    Widgets::Get().worldCanvases.push_back(this);
}

void WorldCanvas::OnHidden() {
    std::erase(Widgets::Get().worldCanvases, this);
}

float WorldCanvas::Depth() const {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(node->WorldPosition()).z : 0;
}

void WorldCanvas::Affect(WidgetSurface& surface) const {
    surface.inWorld = true;
    // Stays empty on the early returns below, which keeps the node's children out of `Collect`.
    surface.clip = {};
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->WorldToScreenPoint(node->WorldPosition());
    if (!camera->orthographic && point.z <= 0) return;

    const float unit = Canvas::ScaleFactor();
    // With 96 pixels to a world unit and 2 to a canvas unit, zoom is 96 / (48 * 2) = 1. A zoom of
    // 1.2 raises the density to the next step, 2^0.5 or about 1.41 times `unit`.
    const float zoom =
        std::clamp(camera->PixelsPerUnit(node->WorldPosition()) / (kCanvasUnitsPerUnit * unit), minScale, maxScale);
    surface.clip = {Vec2(0), Input::ScreenSize()};
    surface.toScreen = Affine::Scaling(Vec2(node->Scale()) * zoom * unit, Vec2(point));
    // In steps of half an octave, or a pinch would have everything painted anew in every frame.
    surface.density = unit * std::exp2(std::ceil(2 * std::log2(zoom) - 0.1f) / 2);
}

}  // namespace velliora
