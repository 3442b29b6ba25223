#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace velliora {

/// A window on content that the player drags, flings or wheels, and that springs back from its ends.
/// Code may set the content's position too: with the content anchored at the top, y is how far it is scrolled.
class ScrollView : public Widget, public DragHandler {
public:
    /// At the end of each frame in which the content moved, by whatever means.
    Signal<> scrolled;
    Ref<Rect> content;

    /// Moves the content there, as far as it can go, and stops it.
    void ScrollTo(Vec2 position);
    void Wheel(float notches);
    bool IsMoving() const;
    /// 1 along those that scroll, else 0.
    Vec2 Axes() const { return axes; }

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnHidden() override;
    void LateStep() override;
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Vec2 Clamped(Vec2 position) const;
    void Coast(float seconds);

    Vec2 axes{0, 1};
    Vec2 velocity{0};
    Vec2 pulledTo{0};
    Vec2 lastPosition{0};
    bool dragging = false;
};

}  // namespace velliora
