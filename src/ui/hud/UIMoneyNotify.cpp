/*
 * Shows an amount of money on a coloured background, then gives its node back to the entity pool
 * when its animator raises an event. Profit and cost differ in colour, sign and number format.
 */
#include "ui/hud/UIMoneyNotify.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Pool.h"
#include "ui/PanelTools.h"
#include "world/director/Arrivals.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIMoneyNotify);

void UIMoneyNotify::Bind(FieldReader& field) {
    field("imgBG", imgBG);
    field("colorsBG", colorsBG);
    field("txtMoney", txtMoney);
}

void UIMoneyNotify::OnCreate() {
    // The event's name isn't looked at, so whichever comes first hides the notice.
    node->Get<Animator>()->onEvent.Connect(this, [this](std::string_view) { Hide(); });
}

void UIMoneyNotify::ShowProfitEarn(float profit) {
    imgBG->SetColor(colorsBG[0]);
    txtMoney->SetText("+" + BigNumber(profit).ToString());
}

void UIMoneyNotify::ShowSalaryCost(float cost) {
    imgBG->SetColor(colorsBG[1]);
    txtMoney->SetText("-" + ToText(cost));
}

void UIMoneyNotify::Hide() {
    GameEntityPool().Despawn(node);
}

}  // namespace velliora
