#pragma once

#include "engine/gfx/View.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

/// Looks along its node's +z. Screen points are pixels from the bottom left; viewport points run from 0 to 1.
///
///     "Camera": {"orthographicSize": 25}        "Camera": {"orthographic": false, "fieldOfView": 60}
class Camera : public Behaviour {
public:
    /// The camera that the world is drawn through: the one shown last, or none.
    static Ref<Camera> Main() { return instance; }

    /// The z of the result is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point, float depth = 0) const;
    Vec2 ScreenToViewportPoint(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// How many pixels one unit covers at that place.
    float PixelsPerUnit(Vec3 point) const;

    View GetView() const;

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void OnHidden() override;

    bool orthographic = true;
    float orthographicSize = 20;  ///< Half the view's height.
    float fieldOfView = 60;       ///< Degrees from bottom to top.

private:
    static inline Ref<Camera> instance;
};

}  // namespace velliora
