/*
 * Holds the course of a drink stop that the bar and coffee states share: reset on entry, check the
 * seat each frame, sit and order, enjoy, then vacate. The time runs in the customer's deltaTime,
 * while IsReceiveDrink tells the first frame of enjoying from the rest.
 */
#include "agents/customer/states/CustomerDrinkState.h"

#include "agents/customer/Customer.h"
#include "engine/core/Log.h"
#include "engine/time/Routine.h"
#include "world/managers/DrinkRoomManager.h"
#include "world/positions/Positions.h"

namespace velliora {

void CustomerDrinkState::Begin(Customer& customer) {
    IsReceiveDrink = false;
    customer.drinkOrder = nullptr;
    customer.deltaTime = 0;
    customer.OffEmojiIcon();
}

bool CustomerDrinkState::KeepSeat(Customer& customer, DrinkRoomManager& room, std::shared_ptr<Position>& seat,
                                  std::string_view roomName) {
    // The seat itself must not be null; a null transform means that its model is gone. As seat is
    // a reference, the customer's own target changes too, and is null when this returns false.
    if (seat->transform) return true;
    Log::Info("Replace {} Target if player upgrade model", roomName);
    seat = room.ReplaceByNearestPostionEmpty(customer);
    if (seat) customer.MoveToReplacement(*seat->transform);
    return seat != nullptr;
}

void CustomerDrinkState::SitAndOrder(Customer& customer, DrinkRoomManager& room, const Position& seat,
                                     const Research* drink) {
    customer.SitOn(*seat.transform);
    customer.drinkOrder = drink;
    customer.ShowOrder(drink);
    room.RegistryCustomer(customer);
}

bool CustomerDrinkState::IsLetDown(const Customer& customer) const {
    // Ask this before Enjoy, which sets IsReceiveDrink and so turns the answer to false for the
    // rest of the stop.
    return !IsReceiveDrink && !Customer::IsResearched(customer.drinkOrder);
}

bool CustomerDrinkState::Enjoy(Customer& customer, float seconds) {
    if (!std::exchange(IsReceiveDrink, true)) {
        customer.Start(customer.IShowEmojiFood());
        customer.HideOrder();
    }
    return customer.SpendTime(seconds);
}

void CustomerDrinkState::Vacate(Customer& customer, DrinkRoomManager& room, bool wasCounted) {
    // Pass false for a guest who never arrived and so was never added to the room's count.
    if (wasCounted) room.MinusCountCustomer();
    room.UnRegistryCustomer(customer);
    room.OutPosition(customer);
    customer.drinkOrder = nullptr;
    customer.StandUp();
}

}  // namespace velliora
