#include "ui/world/UIMoneyEff.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Text.h"
#include "ui/world/FaceCamera.h"
#include "world/director/Arrivals.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIMoneyEff);

namespace {
constexpr float kStartHeight = 2;
}

void UIMoneyEff::Bind(FieldReader& field) {
    field("txtValue", txtValue);
}

void UIMoneyEff::OnCreate() {
    node->Get<Animator>()->onEvent.Connect(this, [this](std::string_view) { Off(); });
}

void UIMoneyEff::Show(const std::string& value, const Node& obj) {
    node->SetWorldPosition(obj.WorldPosition() + kUp * kStartHeight);
    FaceCamera(*node);
    txtValue->SetText(value);
    node->SetActive(true);
}

void UIMoneyEff::Off() {
    GameEntityPool().Despawn(node);
}

}  // namespace velliora
