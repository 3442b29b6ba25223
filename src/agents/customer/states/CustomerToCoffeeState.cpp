/*
 * Runs a guest's stop in the coffee room: Enter reserves a seat, and Execute sees to the arrival,
 * the wait for the barista and the drinking. Leave gives the seat back and picks the next stop.
 */
#include "agents/customer/states/CustomerToCoffeeState.h"

#include "agents/Surroundings.h"
#include "agents/customer/Customer.h"
#include "progression/research/ResearchManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/positions/Positions.h"

namespace velliora {

void CustomerToCoffeeState::Enter(Customer& customer) {
    CoffeeRoomManager& room = *CoffeeRoomManager::instance;
    Begin(customer);
    customer.isInCoffee = false;
    customer.isUsingCoffee = false;
    customer.timeCoffee = room.GetTimeService();
    customer.coffeePositionTarget = room.GetPostionEmpty(customer);
    if (!customer.coffeePositionTarget) return customer.GoOnAfter(Customer::Stop::CoffeeRoom);
    customer.WalkTo(customer.coffeePositionTarget->Spot());
}

void CustomerToCoffeeState::Execute(Customer& customer) {
    CoffeeRoomManager& room = *CoffeeRoomManager::instance;
    // With the seat gone and no other free, the guest leaves without paying.
    if (!KeepSeat(customer, room, customer.coffeePositionTarget, "Coffee")) return Leave(customer);
    // isInCoffee lets this run once, so the guest is counted and orders a single time.
    if (!customer.isInCoffee && customer.IsFinishMoveOnNavemesh()) {
        ++room.CountCustomer;
        customer.isInCoffee = true;
        SitAndOrder(customer, room, *customer.coffeePositionTarget, Recipes().GetRandomDrink_Coffee());
    }
    if (!customer.isUsingCoffee) return;

    // Tested before Enjoy, which would mark the drink as received. A drink of level 0 ends the
    // stop here, unpaid.
    if (IsLetDown(customer)) {
        customer.ShowAngryEmoji();
        Leave(customer);
    } else if (Enjoy(customer, customer.timeCoffee)) {
        customer.ShowFunnyEmoji();
        // Pays first, because Leave changes the state and Exit then clears coffeePositionTarget.
        room.Payment(*customer.coffeePositionTarget);
        Leave(customer);
    }
}

void CustomerToCoffeeState::Exit(Customer& customer) {
    customer.coffeePositionTarget = nullptr;
}

void CustomerToCoffeeState::Leave(Customer& customer) {
    Vacate(customer, *CoffeeRoomManager::instance, customer.isInCoffee);
    customer.GoOnAfter(Customer::Stop::CoffeeRoom);
}

}  // namespace velliora
