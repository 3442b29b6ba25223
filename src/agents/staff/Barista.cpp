/*
 * Supplies the coffee room's half of DrinkMaker: the customer gets the coffee, and the room's
 * manager hears that it is finished.
 */
#include "agents/staff/Barista.h"

#include "agents/customer/Customer.h"
#include "engine/scene/Template.h"
#include "world/managers/CoffeeRoomManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(Barista);

void Barista::HandOver(Customer& customer) {
    customer.OnReceiveCoffeeFromBarista();
}

void Barista::AskForNextOrder() {
    CoffeeRoomManager::instance->OnFinishMakeCoffee();
}

}  // namespace velliora
