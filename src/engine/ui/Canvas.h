#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace velliora {

/// The root of widgets on the screen. Inside another canvas, it lifts its subtree to its own order.
class Canvas : public Widget {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kLeastHeight = 1920;

    /// Pixels for each canvas unit.
    static float ScaleFactor();
    static Vec2 Size();
    /// The world position that a widget has at that pixel.
    static Vec3 FromScreen(Vec2 pixel);
    /// The world position that a widget has when it covers that point of the 3D scene.
    static Vec3 FromScene(Vec3 point);

    /// Higher is in front; among equals, the one shown last.
    int order = 0;

    void FitScreen();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void Affect(WidgetSurface& surface) const override;

private:
    bool nested = false;
};

}  // namespace velliora
