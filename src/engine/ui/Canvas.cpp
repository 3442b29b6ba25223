/*
 * Converts between pixels and canvas units, whose origin is the middle of the screen, and lists
 * the canvas in `Widgets` while it is shown.
 */
#include "engine/ui/Canvas.h"

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/WidgetSurface.h"
#include "engine/ui/Widgets.h"

namespace velliora {

REGISTER_WIDGET(Canvas);

float Canvas::ScaleFactor() {
    // The smaller ratio wins, so at least 1080 by 1920 units fit. A 1620 by 1920 window gives 1,
    // not 1.5, and leaves 270 pixels free on either side.
    return std::min(Input::ScreenSize().x / kWidth, Input::ScreenSize().y / kLeastHeight);
}

Vec2 Canvas::Size() {
    return {kWidth, Input::ScreenSize().y / ScaleFactor()};
}

Vec3 Canvas::FromScreen(Vec2 pixel) {
    return {(pixel - Input::ScreenSize() / 2.0f) / ScaleFactor(), 0};
}

Vec3 Canvas::FromScene(Vec3 point) {
    const Camera* camera = Camera::Main();
    return camera ? FromScreen(Vec2(camera->WorldToScreenPoint(point))) : Vec3(0);
}

void Canvas::Bind(FieldReader& field) {
    field("order", order);
}

void Canvas::OnCreate() {
    FitScreen();
}

void Canvas::OnShown() {
    FitScreen();
    Widgets::Get().canvases.push_back(this);
}

void Canvas::OnHidden() {
    std::erase(Widgets::Get().canvases, this);
}

void Canvas::FitScreen() {
    // The search starts at the parent, so that the canvas does not find itself.
    nested = node->Parent() && node->Parent()->GetInParents<Canvas>();
    if (nested) return;
    node->SetWorldPosition(Vec3(0));
    GetRect().SetSize(Size());
}

void Canvas::Affect(WidgetSurface& surface) const {
    // Set for a nested canvas too, which frees it from the clip of those around it.
    surface.clip = {Vec2(0), Input::ScreenSize()};
    if (nested) return;
    surface.density = ScaleFactor();
    surface.toScreen = Affine::Scaling(Vec2(ScaleFactor()), Input::ScreenSize() / 2.0f);
}

}  // namespace velliora
