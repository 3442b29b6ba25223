#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Area.h"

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

    /// The labels that the hand must leave to be read, from the most to the fewest; `Nothing` where no pose does.
    enum class Kept { EveryLabel, TargetAndSigns, Target, Nothing };
    /// A label that the hand may reach and the player can read, in pixels.
    struct Label {
        Area words;
        bool isTargets = false;
        bool isSign = false;

        /// Also where it has stirred a little.
        bool operator==(const Label& other) const;
    };
    /// Where the hand is, and what it was chosen for.
    struct Aim {
        Vec2 hole{0}, reach{0};
        std::vector<Label> labels;

        bool operator==(const Aim&) const = default;
    };

    void Arrange();
    /// Puts the hand on a point of the target, up to `reach` from its middle at `hole`, and turns it to come from a
    /// corner, so that it stays on screen and hides no label, the target's own included. The pose is chosen once the
    /// hole has come to rest and kept while nothing changes; a change of the labels changes it only where it now hides
    /// one that it was to keep clear, or where a pose now keeps more clear.
    void AimHand(Vec2 hole, Vec2 reach);
    /// The first pose that keeps clear more than `than` and of the rest hides the least, if any.
    std::optional<std::pair<HandPose, Kept>> FindPose(const Aim& aim, Kept than) const;
    void Pose(const HandPose& pose, Vec2 hole, Vec2 reach) const;
    /// The corner that the hand comes from first.
    Vec2 FirstCorner(Vec2 hole) const;
    /// The labels near enough to the hole for the hand to hide them.
    std::vector<Label> LabelsNear(Vec2 hole, Vec2 reach) const;
    /// How much the hand hides of the labels not kept, all through its tap, as the sum of the shares of each; nothing
    /// where it leaves the screen or hides a label kept.
    std::optional<float> Hidden(const std::vector<Label>& labels, Kept kept) const;
    /// Where the hand's picture goes as it taps, whatever the moment of the tap now.
    void MeasureTap();
    /// Where the finger's picture shows, in small boxes in its own space.
    static std::vector<Area> InkCells(const Rect& finger);
    /// The boxes of a grid of cells of `cell` over `bounds` that `parts` reach into, as runs along its rows.
    static std::vector<Area> Rows(const std::vector<Area>& parts, const Area& bounds, Vec2 cell);

    Frame dimmers, fence;
    Ref<Rect> hand, handInk, lightMask;
    std::array<Ref<Image>, 3> rings;  ///< The light ring, its ripple and the hole's rim.
    Ref<Rect> target;
    Vec2 centre{0};
    int sizeCMask = 200;
    /// The finger as it stands at rest, before its tap moves it.
    Vec3 fingerPosition{0}, fingerScale{1};
    Quat fingerRotation{1, 0, 0, 0};
    /// All that the hand's picture covers over its tap, in the picture's own space at rest, which `inkToHand` takes to
    /// the hand's: the box around it and the boxes that it is made of; and how far that reaches from the fingertip, in
    /// canvas units.
    std::optional<Area> tapSweep;
    std::vector<Area> tapInk;
    Affine inkToHand;
    float tapRadius = 0;
    std::optional<HandPose> handPose;  ///< For as long as the hole stays on its target.
    Kept handKeeps = Kept::Nothing;    ///< What the pose keeps clear.
    Aim chosenFor;                     ///< What the pose was last chosen for, at rest.
    Vec2 lastHole{0}, lastReach{0};
};

}  // namespace velliora
