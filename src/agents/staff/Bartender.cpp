/*
 * Supplies the bar's half of DrinkMaker: the customer gets the cocktail, and the bar's manager
 * hears that the work is finished.
 */
#include "agents/staff/Bartender.h"

#include "agents/customer/Customer.h"
#include "engine/scene/Template.h"
#include "world/managers/BarManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(Bartender);

void Bartender::HandOver(Customer& customer) {
    customer.OnReceiveCocktailFromBartender();
}

void Bartender::AskForNextOrder() {
    BarManager::instance->BartenderFinishWork();
}

}  // namespace velliora
