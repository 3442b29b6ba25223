#pragma once

#include <array>
#include <optional>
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

    /// How the hand points: at which point of the target, from which corner, turned by how much.
    struct HandPose {
        Vec2 tip{0};  ///< Towards which of the target's corners or sides, from its middle.
        Vec2 corner{1};
        float tilt = 0;
    };

    void Arrange();
    /// Puts the hand on a point of the target, up to `reach` from its middle at `hole`, and turns it to come from a
    /// corner, so that it stays on screen and hides no label, the target's own included. It keeps its pose for as long
    /// as that is clear.
    void AimHand(Vec2 hole, Vec2 reach);
    void Pose(const HandPose& pose, Vec2 hole, Vec2 reach) const;
    /// The labels that the hand must leave to be read, from the most to the fewest.
    enum class Kept { EveryLabel, TargetAndSigns, Target };
    /// Whether the hand is on screen and hides none of the labels kept.
    bool IsHandClear(const std::vector<PlacedWidget>& widgets, Kept kept) const;

    Frame dimmers, fence;
    Ref<Rect> hand, handInk, lightMask;
    std::array<Ref<Image>, 3> rings;  ///< The light ring, its ripple and the hole's rim.
    Ref<Rect> target;
    Vec2 centre{0};
    int sizeCMask = 200;
    std::optional<HandPose> handPose;  ///< The last clear one, for as long as the hole stays on its target.
};

}  // namespace velliora
