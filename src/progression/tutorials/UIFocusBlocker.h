#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Image;
class Rect;
struct PlacedWidget;

/// The tutorial's spotlight: four dimmers that catch presses around a hole that does not, with a hand and a ring.
/// On a widget, only that widget can be pressed: its neighbours reach into the hole, and would lead astray.
class UIFocusBlocker : public Behaviour {
public:
    Ref<Rect> CMask;  ///< The hole.

    void Off();
    void OnShow();
    /// `pos` is counted from the screen's centre.
    void OnChangePos(Vec2 pos, int size);
    /// Keeps the hole on a widget, also while that slides in or the window changes.
    void SetPivot(Node& transformTarget, int size);

    /// The widget that the hole follows, if it is on one.
    const Rect* Target() const { return target.Get(); }

    void Bind(FieldReader& field) override;
    void LateStep() override;

private:
    /// Four rectangles that cover their parent, all but a window.
    struct Frame {
        Ref<Rect> T, B, L, R;

        void Find(Node& parent);
        void Surround(Vec2 middle, Vec2 size) const;
    };

    void Arrange();
    /// Turns the hand, which points at `hole`, to come from a corner where it stays on screen and hides no label.
    void AimHand(Vec2 hole);
    bool IsHandClear(const std::vector<PlacedWidget>& widgets) const;

    Frame dimmers, fence;
    Ref<Rect> hand, handInk, lightMask;
    std::array<Ref<Image>, 3> rings;  ///< The light ring, its ripple and the hole's rim.
    Ref<Rect> target;
    Vec2 centre{0};
    int sizeCMask = 200;
};

}  // namespace velliora
