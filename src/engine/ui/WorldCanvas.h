#pragma once

#include "engine/ui/Widget.h"

namespace velliora {

/// Shows the widgets of a 3D node upright at its place on the screen, scaled with the zoom: bubbles, rings, labels.
/// Its node's own scale counts; rotations and the scales above it do not.
class WorldCanvas : public Widget {
public:
    /// How far it is in front of the camera.
    float Depth() const;

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void OnHidden() override;
    void Affect(WidgetSurface& surface) const override;

private:
    float minScale = 0.6f;
    float maxScale = 1.6f;
};

}  // namespace velliora
