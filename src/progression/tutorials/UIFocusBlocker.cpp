#include "progression/tutorials/UIFocusBlocker.h"

#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widgets.h"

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
    centre = pos;
    sizeCMask = size;
    Arrange();
}

void UIFocusBlocker::SetPivot(Node& transformTarget, int size) {
    target = transformTarget.Get<Rect>();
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
    if (target) {
        const Area area = OnCanvas(*target);
        centre = area.Center();
        holeSize = area.Size() + 2 * kWidgetMargin;
        ringSize = holeSize + 2 * kWidgetRingMargin;
    }
    const Vec2 hole = CMask->PositionAt(Vec3(centre, 0));
    CMask->SetPosition(hole);
    CMask->SetSize(holeSize);
    CMask->node->Get<Image>()->SetAlpha(target ? 0 : 1);
    for (const Ref<Image>& ring : rings) ring->box.radius = Vec4(target ? kWidgetRingRadius : kRoundRadius);
    // The fingertip is the hand's pivot.
    hand->SetPosition(hole);
    lightMask->SetSize(ringSize);

    dimmers.Surround(hole, holeSize);
    fence.Surround(hole, target ? target->Size() : holeSize);

    AimHand(hole);
}

void UIFocusBlocker::AimHand(Vec2 hole) {
    // The hand comes from the bottom right, unless the screen ends there; then from the corners nearest that.
    const Vec2 edge = node->Get<Rect>()->Size() / 2.0f - kHandReach;
    const Vec2 first{hole.x > edge.x ? -1 : 1, hole.y < -edge.y ? -1 : 1};
    const Vec2 corners[] = {first, {-first.x, first.y}, {first.x, -first.y}, -first};
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    for (const Vec2 corner : corners) {
        for (const float tilt : kHandTilts) {
            hand->node->SetScale({corner, 1});
            hand->node->SetEuler({0, 0, tilt});
            if (IsHandClear(widgets)) return;
        }
    }
    hand->node->SetScale({first, 1});
    hand->node->SetEuler(Vec3(0));
}

bool UIFocusBlocker::IsHandClear(const std::vector<PlacedWidget>& widgets) const {
    const WidgetSurface ink = WidgetSurface::Of(*handInk->node);
    const Area drawn = ink.toScreen.Around(ink.area);
    if (!Area{Vec2(0), Input::ScreenSize()}.Holds(drawn)) return false;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const PlacedWidget& widget = widgets[i];
        const Node* shown = widget.rect->node;
        const bool isOurs =
            shown->IsWithin(node) || (target && (shown->IsWithin(target->node) || target->node->IsWithin(shown)));
        if (isOurs || widget.surface.inWorld || !widget.IsLabel()) continue;
        const Area words = widget.Inked();
        if (ink.toScreen.Overlaps(ink.area, words) && !Widgets::IsHiddenAt(widgets, i, words.Center(), node))
            return false;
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
