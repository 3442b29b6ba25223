#include "progression/tutorials/UIFocusBlocker.h"

#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIFocusBlocker);

namespace {

constexpr float kRingToHole = 1.5f;
constexpr float kHandReach = 220;  // Canvas units.

}  // namespace

void UIFocusBlocker::Bind(FieldReader& field) {
    dimmers.Find(*node->Find("dimmers"));
    fence.Find(*node->Find("fence"));
    field("CMask", CMask);
    field("hand", hand);
    field("lightMask", lightMask);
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
    if (target) centre = Vec2(target->WorldCenter());
    const Vec2 hole = CMask->PositionAt(Vec3(centre, 0));
    const auto side = static_cast<float>(sizeCMask);
    CMask->SetPosition(hole);
    CMask->SetSize(Vec2(side));
    hand->SetPosition(hole);
    lightMask->SetSize(Vec2(side * kRingToHole));

    dimmers.Surround(hole, Vec2(side));
    fence.Surround(hole, target ? target->Size() : Vec2(side));

    // The hand comes from the bottom right, unless the screen ends there.
    const Vec2 edge = node->Get<Rect>()->Size() / 2.0f - kHandReach;
    hand->node->SetScale({hole.x > edge.x ? -1 : 1, hole.y < -edge.y ? -1 : 1, 1});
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
