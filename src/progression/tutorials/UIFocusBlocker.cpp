#include "progression/tutorials/UIFocusBlocker.h"

#include <algorithm>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/Playback.h"
#include "engine/gfx/Bitmap.h"
#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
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
/// Moments of each of the spotlight's clips at which the hand's place is measured, to know where it goes as it taps.
constexpr int kTapMoments = 36;
/// Pixels across the hand's picture, as it is painted to learn where it shows: each is 5.6 canvas units of it.
constexpr int kInkCells = 32;
/// Pixels of the painted hand at least this opaque show it.
constexpr std::uint8_t kInkAlpha = 16;
/// Points across a label's words, of which more than half must be hidden for the label to be taken as not read.
constexpr float kWordPoints[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
/// Pixels by which a label may stir, as a badge that pulses does, and still be where the hand's pose was chosen for it.
constexpr float kLabelStir = 2;
/// Pixels that the hand's reach is taken to be larger by, for rounding.
constexpr float kReachMargin = 4;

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
    const Node& finger = *handInk->node->Parent();
    fingerPosition = finger.Position();
    fingerRotation = finger.Rotation();
    fingerScale = finger.Scale();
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
    if (!tapSweep) MeasureTap();
    const bool isResting = hole == lastHole && reach == lastReach;
    lastHole = hole;
    lastReach = reach;
    Aim aim{hole, reach, LabelsNear(hole, reach)};
    if (!handPose || aim != chosenFor) {
        // Where the hole has come to rest the pose is chosen afresh; while it moves, and where only a label has
        // changed, the pose is kept for as long as it hides none that it was to keep clear.
        const bool isNewPlace = !handPose || hole != chosenFor.hole || reach != chosenFor.reach;
        Kept keeps = Kept::Nothing;
        if (handPose && !(isNewPlace && isResting)) {
            Pose(*handPose, hole, reach);
            if (Hidden(aim.labels, handKeeps)) keeps = handKeeps;
        }
        if (const auto better = FindPose(aim, keeps)) {
            std::tie(handPose, handKeeps) = *better;
        } else if (keeps == Kept::Nothing) {
            handPose = HandPose{.corner = FirstCorner(hole)};
            handKeeps = Kept::Nothing;
        }
        if (isResting) chosenFor = std::move(aim);
    }
    Pose(*handPose, hole, reach);
}

Vec2 UIFocusBlocker::FirstCorner(Vec2 hole) const {
    // The hand comes from the bottom right, unless the screen ends there; then from the corners nearest that.
    const Vec2 edge = node->Get<Rect>()->Size() / 2.0f - kHandReach;
    return {hole.x > edge.x ? -1 : 1, hole.y < -edge.y ? -1 : 1};
}

std::optional<std::pair<UIFocusBlocker::HandPose, UIFocusBlocker::Kept>> UIFocusBlocker::FindPose(const Aim& aim,
                                                                                                  Kept than) const {
    // Off the middle, the hand comes from beyond the side that it touches, and so stays off the rest of the target.
    // Where every pose hides some label, the target's own and the restaurant's signs still have to be read, and then
    // the target's.
    const Vec2 first = FirstCorner(aim.hole);
    for (const Kept kept : {Kept::EveryLabel, Kept::TargetAndSigns, Kept::Target}) {
        if (kept >= than) break;
        // Of those that keep the labels kept clear, the first that hides none of the others, or that hides the least.
        std::optional<std::pair<HandPose, Kept>> best;
        float least = 0;
        for (const Vec2 tip : kHandTips) {
            const Vec2 side{tip.x != 0 ? tip.x : first.x, tip.y != 0 ? -tip.y : first.y};
            for (const Vec2 corner : {side, Vec2(-side.x, side.y), Vec2(side.x, -side.y), -side}) {
                for (const float tilt : kHandTilts) {
                    const HandPose pose{tip, corner, tilt};
                    Pose(pose, aim.hole, aim.reach);
                    const std::optional<float> hidden = Hidden(aim.labels, kept);
                    if (!hidden || (best && *hidden >= least)) continue;
                    best = std::pair{pose, kept};
                    least = *hidden;
                    if (least <= 0) return best;
                }
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

void UIFocusBlocker::Pose(const HandPose& pose, Vec2 hole, Vec2 reach) const {
    // The fingertip is the hand's pivot.
    hand->SetPosition(hole + pose.tip * reach);
    hand->node->SetScale({pose.corner, 1});
    hand->node->SetEuler({0, 0, pose.tilt});
}

std::vector<UIFocusBlocker::Label> UIFocusBlocker::LabelsNear(Vec2 hole, Vec2 reach) const {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    const Vec2 farthest = reach + tapRadius;
    const Area reachable =
        WidgetSurface::Of(*node).toScreen.Around({hole - farthest, hole + farthest}).Grown(kReachMargin);
    std::vector<Label> labels;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const PlacedWidget& widget = widgets[i];
        // An amount that rises over a payer is gone in a moment, and the hand does not jump aside for it.
        // Of the labels far from the hole, which are most, the words are not measured.
        const Node* shown = widget.rect->node;
        if (!shown->Get<Text>() || !widget.Visible().Overlaps(reachable)) continue;
        if (shown->IsWithin(node) || shown->GetInParents<UIMoneyEff>() || !widget.IsLabel()) continue;
        const Area words = widget.Inked();
        if (!words.Overlaps(reachable)) continue;
        // The target's own price and name count as much as any other label, and so do the signs in the restaurant.
        // The hole shows the target whole, its labels with it; a label that the interface covers for the most part is
        // not read.
        const bool isTargets = target && shown->IsWithin(target->node);
        const auto hides = [&](float share) { return Widgets::IsHiddenAt(widgets, i, words.At({share, 0.5f}), node); };
        const auto hidden = std::ranges::count_if(kWordPoints, hides);
        if (isTargets || 2 * hidden < static_cast<long>(std::size(kWordPoints)))
            labels.push_back({words, isTargets, widget.surface.inWorld});
    }
    return labels;
}

std::optional<float> UIFocusBlocker::Hidden(const std::vector<Label>& labels, Kept kept) const {
    const Affine toScreen = WidgetSurface::Of(*hand->node).toScreen * inkToHand;
    const Area screen{Vec2(0), Input::ScreenSize()};
    const auto isOnScreen = [&](const Area& part) { return screen.Holds(toScreen.Around(part)); };
    if (!isOnScreen(*tapSweep) && !std::ranges::all_of(tapInk, isOnScreen)) return std::nullopt;
    const Affine inScreen = toScreen.Inverse();
    float hidden = 0;
    for (const Label& label : labels) {
        if (!toScreen.Overlaps(*tapSweep, label.words)) continue;
        const Area words = inScreen.Around(label.words);
        float share = 0;
        for (const Area& part : tapInk) {
            if (!toScreen.Overlaps(part, label.words)) continue;
            const Vec2 within = words.Within(part).Size() / words.Size();
            share += std::max(within.x, 0.0f) * std::max(within.y, 0.0f);
        }
        if (share <= 0) continue;
        const bool isKept =
            kept == Kept::EveryLabel || label.isTargets || (kept == Kept::TargetAndSigns && label.isSign);
        if (isKept) return std::nullopt;
        hidden += share;
    }
    return hidden;
}

void UIFocusBlocker::MeasureTap() {
    Node& finger = *handInk->node->Parent();
    const Vec3 position = finger.Position();
    const Quat rotation = finger.Rotation();
    const Vec3 scale = finger.Scale();
    const auto inkInHand = [&] {
        return WidgetSurface::Of(*hand->node).toScreen.Inverse() * WidgetSurface::Of(*handInk->node).toScreen;
    };
    const auto moveFinger = [&](const PartPose& pose) {
        finger.SetPosition(fingerPosition + pose.offset);
        finger.SetRotation(fingerRotation * FromEuler(pose.turn));
        finger.SetScale(fingerScale * pose.scale);
    };
    const auto fingerInHand = [&] {
        return WidgetSurface::Of(*hand->node).toScreen.Inverse() * WidgetSurface::Of(finger).toScreen;
    };
    moveFinger({});
    inkToHand = inkInHand();
    const Affine handToInk = inkToHand.Inverse();
    const std::vector<Area> cells = InkCells(*finger.Get<Rect>());
    // The cells that the picture passes over as it taps, in the picture's space at rest, on a grid of cells of its
    // size.
    const Vec2 cell = finger.Get<Rect>()->Bounds().Size() / static_cast<float>(kInkCells);
    std::vector<Area> swept;
    Area sweep;
    for (const Clip& clip : node->Get<Animator>()->GetPlayback().GetController().clips) {
        for (int moment = 0; moment < kTapMoments; ++moment) {
            moveFinger(clip.Sample(finger.name, clip.length * static_cast<float>(moment) / kTapMoments, {}));
            const Affine fingerToInk = handToInk * fingerInHand();
            for (const Area& inked : cells) {
                swept.push_back(fingerToInk.Around(inked));
                sweep = sweep.Joined(swept.back());
            }
        }
    }
    finger.SetPosition(position);
    finger.SetRotation(rotation);
    finger.SetScale(scale);
    tapSweep = sweep;
    tapInk = Rows(swept, sweep, cell);
    for (const Vec2 corner : {sweep.At({0, 0}), sweep.At({0, 1}), sweep.At({1, 0}), sweep.At({1, 1})})
        tapRadius = std::max(tapRadius, glm::length(inkToHand(corner)));
}

std::vector<Area> UIFocusBlocker::InkCells(const Rect& finger) {
    // The picture fills its square, top row first.
    const Bitmap picture = Sprites::Paint(finger.node->Get<Image>()->Sprite(), kInkCells,
                                          kInkCells / finger.Bounds().Size().x, {}, {}, {});
    const Area bounds = finger.Bounds();
    const Vec2 cell = bounds.Size() / static_cast<float>(kInkCells);
    std::vector<Area> cells;
    for (int y = 0; y < kInkCells; ++y) {
        for (int x = 0; x < kInkCells; ++x) {
            if (picture.At(x, y).a < kInkAlpha) continue;
            const Vec2 corner = bounds.min + Vec2(static_cast<float>(x), static_cast<float>(kInkCells - 1 - y)) * cell;
            cells.push_back(Area{corner, corner + cell}.Grown(cell.x / 2));
        }
    }
    return cells;
}

std::vector<Area> UIFocusBlocker::Rows(const std::vector<Area>& parts, const Area& bounds, Vec2 cell) {
    const glm::ivec2 count = glm::max(glm::ivec2(glm::ceil(bounds.Size() / cell)), 1);
    std::vector<bool> marked(static_cast<std::size_t>(count.x) * count.y);
    for (const Area& part : parts) {
        const glm::ivec2 from =
            glm::clamp(glm::ivec2(glm::floor((part.min - bounds.min) / cell)), glm::ivec2(0), count - 1);
        const glm::ivec2 to =
            glm::clamp(glm::ivec2(glm::ceil((part.max - bounds.min) / cell)) - 1, glm::ivec2(0), count - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) marked[static_cast<std::size_t>(y) * count.x + x] = true;
        }
    }
    // Each row's runs of marked cells, a run joined to the one below it where the two are alike.
    std::vector<Area> rows;
    std::vector<Area> below;
    for (int y = 0; y < count.y; ++y) {
        std::vector<Area> runs;
        for (int x = 0; x < count.x; ++x) {
            if (!marked[static_cast<std::size_t>(y) * count.x + x]) continue;
            const int start = x;
            while (x + 1 < count.x && marked[static_cast<std::size_t>(y) * count.x + x + 1]) ++x;
            const Vec2 min = bounds.min + Vec2(static_cast<float>(start), static_cast<float>(y)) * cell;
            runs.push_back({min, glm::min(min + Vec2(static_cast<float>(x + 1 - start), 1) * cell, bounds.max)});
        }
        for (Area& run : runs) {
            const auto under = std::ranges::find_if(
                below, [&](const Area& other) { return other.min.x == run.min.x && other.max.x == run.max.x; });
            if (under != below.end()) {
                run.min.y = under->min.y;
                *under = Area{};
            }
        }
        for (const Area& finished : below) {
            if (!finished.IsEmpty()) rows.push_back(finished);
        }
        below = std::move(runs);
    }
    for (const Area& finished : below) rows.push_back(finished);
    return rows;
}

bool UIFocusBlocker::Label::operator==(const Label& other) const {
    const auto isNear = [](Vec2 first, Vec2 second) {
        return glm::all(glm::lessThanEqual(glm::abs(first - second), Vec2(kLabelStir)));
    };
    return isNear(words.min, other.words.min) && isNear(words.max, other.words.max) && isTargets == other.isTargets &&
           isSign == other.isSign;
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
