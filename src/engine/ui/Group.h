#pragma once

#include "engine/ui/Widget.h"

namespace velliora {

/// Fades everything under it, or keeps the pointer from it.
class Group : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// If not, its widgets take hits but get no events.
    bool interactable = true;
    /// If not, the pointer goes through it.
    bool blocksHits = true;

    void Bind(FieldReader& field) override;
    void Affect(WidgetSurface& surface) const override;

private:
    float alpha = 1;
};

}  // namespace velliora
