/*
 * Builds dish models and books payments on behalf of the room managers.
 */
#include "world/managers/Service.h"

#include "engine/core/Format.h"
#include "engine/gfx/ModelView.h"
#include "ui/UIManager.h"
#include "world/director/GameManager.h"
#include "world/managers/CleanManager.h"

namespace velliora {

Node* CreateDish(const std::string& model, Node* parent) {
    Node* dish = parent->AddChild(model);
    auto* view = dish->Attach<ModelView>();
    view->moving = true;
    view->SetModel({model});
    // Woken last, when the view is attached and its model set.
    dish->Wake();
    return dish;
}

float Cleanliness() {
    // Without a CleanManager the factor is 1, which leaves payments unreduced.
    return CleanManager::instance ? CleanManager::instance->ProfitReduceRate : 1;
}

void TakePayment(float amount, Node* payer) {
    GameManager::instance->AddCash(amount);
    // The hourly income takes a whole number, while the cash gets the unconverted amount.
    GameManager::instance->AddIncomePerHour(ToInt(amount));
    if (payer && UIManager::instance) UIManager::instance->CreatUIMoneyEff(amount, payer);
}

}  // namespace velliora
