#include "progression/tutorials/UIFocusBlocker.h"

#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widgets.h"
#include "ui/world/UIMoneyEff.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIFocusBlocker);

namespace {

constexpr float kRingToHole = 1.5f;
// Canvas units.
constexpr float kHandReach = 220;
/// A widget's hole is the widget and this much around it, and its ring lies just outside the hole: a square of the
/// caller's side would reach over the widget's neighbours and their labels.
constexpr float kWidgetMargin = 12;
constexpr float kWidgetRingMargin = 10;
constexpr float kWidgetRingRadius = 34;
constexpr float kRoundRadius = 999;
/// Degrees by which the hand may turn about its fingertip, to keep clear of labels.
constexpr float kHandTilts[] = {0, 35, -35, 70, -70};
/// Where the fingertip may touch, from the target's middle: the middle first, and then, where a label lies under it,
/// the corners and sides of the target, which leave its price and name to be read.
constexpr Vec2 kHandTips[] = {{0, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}};
/// How far towards its corners and sides, in halves of its size.
constexpr float kTipReach = 0.7f;
/// How far from the hand's pivot the drawn fingertip lies at most as it taps, in canvas units.
constexpr float kFingerReach = 44;
/// How far the hand draws back from its fingertip as it taps, in its picture's own units: it keeps clear of labels at
/// every moment of the tap.
constexpr Vec2 kTapSweep{0, -24};

/// Where a widget appears, in canvas units from the middle of the screen.
Area OnCanvas(const Rect& widget) {
    const Area pixels = widget.ScreenBounds();
    return {Vec2(Canvas::FromScreen(pixels.min)), Vec2(Canvas::FromScreen(pixels.max))};
}

}  // namespace

void UIFocusBlocker::Bind(FieldReader& field) {
    dimmers.Find(*node->Find("dimmers"));
    fence.Find(*node->Find("fence"));
    field("CMask", CMask);
    field("hand", hand);
    handInk = hand->node->Find("ink")->Get<Rect>();
    field("lightMask", lightMask);
    rings = {lightMask->node->Get<Image>(), lightMask->node->Find("ripple")->Get<Image>(),
             CMask->node->Child(1)->Get<Image>()};
}

void UIFocusBlocker::Off() {
    hand->node->SetActive(false);
    node->SetActive(false);
}

void UIFocusBlocker::OnShow() {
    hand->node->SetActive(true);
    node->SetActive(true);
    Arrange();
}

void UIFocusBlocker::OnChangePos(Vec2 pos, int size) {
    target = nullptr;
    handPose.reset();
    centre = pos;
    sizeCMask = size;
    Arrange();
}

void UIFocusBlocker::SetPivot(Node& transformTarget, int size) {
    target = transformTarget.Get<Rect>();
    handPose.reset();
    sizeCMask = size;
    Arrange();
}

void UIFocusBlocker::LateStep() {
    Arrange();
}

void UIFocusBlocker::Arrange() {
    // In a wide window there are buttons beside the canvas's column.
    node->Get<Rect>()->SetWidth(Input::ScreenSize().x / Canvas::ScaleFactor());
    // A spot in the restaurant gets a round hole of the caller's side; a widget, one that follows its outline.
    Vec2 holeSize(static_cast<float>(sizeCMask));
    Vec2 ringSize = holeSize * kRingToHole;
    Vec2 aimedSize = holeSize;
    if (target) {
        const Area area = OnCanvas(*target);
        centre = area.Center();
        aimedSize = area.Size();
        holeSize = area.Size() + 2 * kWidgetMargin;
        ringSize = holeSize + 2 * kWidgetRingMargin;
    }
    const Vec2 hole = CMask->PositionAt(Vec3(centre, 0));
    CMask->SetPosition(hole);
    CMask->SetSize(holeSize);
    CMask->node->Get<Image>()->SetAlpha(target ? 0 : 1);
    for (const Ref<Image>& ring : rings) ring->box.radius = Vec4(target ? kWidgetRingRadius : kRoundRadius);
    lightMask->SetSize(ringSize);

    dimmers.Surround(hole, holeSize);
    fence.Surround(hole, target ? target->Size() : holeSize);

    // The fingertip taps within the ring, wherever on the target it points.
    AimHand(hole, glm::max(glm::min(aimedSize / 2.0f * kTipReach, ringSize / 2.0f - kFingerReach), 0.0f));
}

void UIFocusBlocker::AimHand(Vec2 hole, Vec2 reach) {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    if (handPose) {
        Pose(*handPose, hole, reach);
        if (IsHandClear(widgets, Kept::EveryLabel)) return;
    }
    // The hand comes from the bottom right, unless the screen ends there; then from the corners nearest that. Off the
    // middle, it comes from beyond the side that it touches, and so stays off the rest of the target. Where every pose
    // hides some label, the target's own and the restaurant's signs still have to be read, and then the target's.
    const Vec2 edge = node->Get<Rect>()->Size() / 2.0f - kHandReach;
    const Vec2 first{hole.x > edge.x ? -1 : 1, hole.y < -edge.y ? -1 : 1};
    for (const Kept kept : {Kept::EveryLabel, Kept::TargetAndSigns, Kept::Target}) {
        for (const Vec2 tip : kHandTips) {
            const Vec2 side{tip.x != 0 ? tip.x : first.x, tip.y != 0 ? -tip.y : first.y};
            for (const Vec2 corner : {side, Vec2(-side.x, side.y), Vec2(side.x, -side.y), -side}) {
                for (const float tilt : kHandTilts) {
                    const HandPose pose{tip, corner, tilt};
                    Pose(pose, hole, reach);
                    if (IsHandClear(widgets, kept)) return void(handPose = pose);
                }
            }
        }
    }
    handPose.reset();
    Pose({.corner = first}, hole, reach);
}

void UIFocusBlocker::Pose(const HandPose& pose, Vec2 hole, Vec2 reach) const {
    // The fingertip is the hand's pivot.
    hand->SetPosition(hole + pose.tip * reach);
    hand->node->SetScale({pose.corner, 1});
    hand->node->SetEuler({0, 0, pose.tilt});
}

bool UIFocusBlocker::IsHandClear(const std::vector<PlacedWidget>& widgets, Kept kept) const {
    const WidgetSurface ink = WidgetSurface::Of(*handInk->node);
    const Area tapping = ink.area.Joined(ink.area.Moved(kTapSweep));
    const Area drawn = ink.toScreen.Around(tapping);
    if (!Area{Vec2(0), Input::ScreenSize()}.Holds(drawn)) return false;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const PlacedWidget& widget = widgets[i];
        // The target's own price and name count as much as any other label, and so do the signs in the restaurant;
        // an amount that rises over a payer is gone in a moment, and the hand does not jump aside for it.
        const Node* shown = widget.rect->node;
        const bool isTargets = target && shown->IsWithin(target->node);
        const bool isKept =
            kept == Kept::EveryLabel || isTargets || (kept == Kept::TargetAndSigns && widget.surface.inWorld);
        if (!isKept || shown->IsWithin(node) || shown->GetInParents<UIMoneyEff>() || !widget.IsLabel()) continue;
        const Area words = widget.Inked();
        // The hole shows the target whole, its labels with it; a sign that the interface covers for the most part is
        // not read.
        const bool isSeen = isTargets || !Widgets::IsHiddenAt(widgets, i, words.Center(), node);
        if (isSeen && ink.toScreen.Overlaps(tapping, words)) return false;
    }
    return true;
}

void UIFocusBlocker::Frame::Find(Node& parent) {
    T = parent.Find("T")->Get<Rect>();
    B = parent.Find("B")->Get<Rect>();
    L = parent.Find("L")->Get<Rect>();
    R = parent.Find("R")->Get<Rect>();
}

void UIFocusBlocker::Frame::Surround(Vec2 middle, Vec2 size) const {
    const Vec2 margin = (T->node->Parent()->Get<Rect>()->Size() - size) / 2.0f;
    const Vec2 before = glm::max(margin + middle, 0.0f);
    const Vec2 after = glm::max(margin - middle, 0.0f);
    // The sides are the short ones: a box as tall as the canvas would run on to the screen's edge, over the hole.
    T->SetHeight(after.y);
    B->SetHeight(before.y);
    L->SetSize({before.x, size.y});
    R->SetSize({after.x, size.y});
    for (Rect* side : {&*L, &*R}) side->SetPosition({0, middle.y});
}

}  // namespace velliora
