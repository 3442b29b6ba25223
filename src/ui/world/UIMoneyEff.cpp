#include "ui/world/UIMoneyEff.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/world/FaceCamera.h"
#include "ui/world/Overhead.h"
#include "world/director/Arrivals.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIMoneyEff);

namespace {
constexpr float kStartHeight = 2;  // World units, over somebody with nothing over the head.
/// Canvas units between a bubble's top and the middle of the amount, which grows a little as it pops up.
constexpr float kOverBubble = 48;
}  // namespace

void UIMoneyEff::Bind(FieldReader& field) {
    field("txtValue", txtValue);
    field("lift", lift);
}

void UIMoneyEff::OnCreate() {
    node->Get<Animator>()->onEvent.Connect(this, [this](std::string_view) { Off(); });
}

void UIMoneyEff::Show(const std::string& value, const Node& obj) {
    // Over a guest's bubbles it rises from their top, on a canvas as far from the camera as theirs.
    const Node* row = Overhead::Of(obj);
    const float bubbles = row ? Overhead::ShownHeight(*row) : 0;
    node->SetWorldPosition(bubbles > 0 ? row->WorldPosition() : obj.WorldPosition() + kUp * kStartHeight);
    lift->SetPosition({0, bubbles > 0 ? bubbles + kOverBubble : 0});
    FaceCamera(*node);
    txtValue->SetText(value);
    node->SetActive(true);
}

void UIMoneyEff::Off() {
    GameEntityPool().Despawn(node);
}

}  // namespace velliora
