#include "progression/tutorials/UIFocusBlocker.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Rect.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIFocusBlocker);

namespace {

constexpr float kRingToHole = 1.5f;
constexpr float kHandReach = 220;  // Canvas units.

}  // namespace

void UIFocusBlocker::Bind(FieldReader& field) {
    field("T", T);
    field("B", B);
    field("L", L);
    field("R", R);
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
    if (target) centre = Vec2(target->WorldCenter());
    const Vec2 hole = CMask->PositionAt(Vec3(centre, 0));
    const auto side = static_cast<float>(sizeCMask);
    CMask->SetPosition(hole);
    CMask->SetSize(Vec2(side));
    hand->SetPosition(hole);
    lightMask->SetSize(Vec2(side * kRingToHole));

    const Vec2 margin = (node->Get<Rect>()->Size() - side) / 2.0f;
    const Vec2 before = glm::max(margin + hole, 0.0f);
    const Vec2 after = glm::max(margin - hole, 0.0f);
    L->SetWidth(before.x);
    R->SetWidth(after.x);
    T->SetSize({side, after.y});
    B->SetSize({side, before.y});
    // The hand comes from the bottom right, unless the screen ends there.
    const float reach = kHandReach - side / 2;
    hand->node->SetScale({after.x < reach ? -1 : 1, before.y < reach ? -1 : 1, 1});
    for (Rect* strip : {&*T, &*B}) strip->SetPosition({margin.x + hole.x, 0});
}

}  // namespace velliora
