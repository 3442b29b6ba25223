#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Painter;
class Rect;
struct WidgetSurface;

/// Base of the behaviours that make up the interface. Each has a `Rect` on its node.
class Widget : public Behaviour {
public:
    Rect& GetRect() const;

    /// Changes how its node, and what is under it, is drawn and hit.
    virtual void Affect(WidgetSurface& /*surface*/) const {}
    virtual void Paint(Painter& /*painter*/, const WidgetSurface& /*surface*/) const {}

private:
    mutable Rect* ownRect = nullptr;
};

}  // namespace velliora
