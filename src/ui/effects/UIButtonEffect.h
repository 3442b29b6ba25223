#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace velliora {

/// Squashes and tilts a widget when it is pressed.
class UIButtonEffect : public Behaviour, public PressHandler {
public:
    /// Ignored while the effect runs.
    virtual void OnActive();

    void Bind(FieldReader& field) override;
    void OnHidden() override;
    void OnPointerDown(const PointerEvent& event) override;

protected:
    Routine Squash(float stepSeconds);

    bool onAnim = false;
    Vec3 vectorScale{0.9f, 1.1f, 1};
    Vec3 vectorDefault{1};
    Vec3 vectorRotage{0, 0, 5};

private:
    Routine Tilt();
};

/// The same for an icon, when code asks for it. It rocks to both sides, and starts on the other side each time.
class ImageEffect : public UIButtonEffect {
public:
    void Active() { OnActive(); }
    void OnActive() override;

    void Bind(FieldReader& field) override;
    void OnPointerDown(const PointerEvent& /*event*/) override {}

private:
    Routine Rock();

    float timeAnim = 0.1f;
};

}  // namespace velliora
