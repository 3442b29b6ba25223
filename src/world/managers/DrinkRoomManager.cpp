/*
 * Seats guests of a drink room, queues them for service and takes their money. A registered guest
 * waits in CustomerQueue until StartDrink, which the derived room supplies, accepts it. Prices and
 * service time come from roomController, so OnCreate has to run before either is asked for.
 */
#include "world/managers/DrinkRoomManager.h"

#include "agents/customer/Customer.h"
#include "engine/scene/Scripting.h"
#include "world/director/GameManager.h"
#include "world/managers/Service.h"

namespace velliora {

void DrinkRoomManager::OnCreate() {
    roomController = node->Get<IRoomController>();
    GroupID = roomController->GetGroupID();
}

std::shared_ptr<Position> DrinkRoomManager::GetPostionEmpty(Customer& customer) {
    return positionsSetting.ClaimRandom(customer);
}

std::shared_ptr<Position> DrinkRoomManager::ReplaceByNearestPostionEmpty(Customer& customer) {
    return positionsSetting.ClaimNearest(customer);
}

void DrinkRoomManager::OutPosition(Customer& customer) {
    positionsSetting.Release(customer);
}

void DrinkRoomManager::RegistryCustomer(Customer& customer) {
    // The guest joins at the back before anyone is served, so a newcomer cannot overtake those
    // already waiting.
    CustomerQueue.push_back(&customer);
    ServeNext();
}

void DrinkRoomManager::UnRegistryCustomer(Customer& customer) {
    std::erase_if(CustomerQueue, [&](const Customer* queued) { return queued == &customer; });
}

void DrinkRoomManager::ServeNext() {
    // The head is popped only once StartDrink has returned true; on false it keeps its place for
    // the next call. One call starts at most one drink.
    if (!CustomerQueue.empty() && StartDrink(*CustomerQueue.front())) CustomerQueue.pop_front();
}

void DrinkRoomManager::Payment(const Position& position) {
    if (!position.customer) return;
    const float money = roomController->GetTotalMoneyEarn() * GameManager::instance->GetTotalIncomeRate();
    TakePayment(Rounded(money * position.customer->GetVipRate()), position.customer->node);
}

void DrinkRoomManager::MinusCountCustomer() {
    // Stops at 0, because a guest may still leave after CloseQueue has reset the count.
    CountCustomer = std::max(CountCustomer - 1, 0);
}

float DrinkRoomManager::GetTimeService() const {
    return roomController->GetTimeServiceCurrent();
}

std::string DrinkRoomManager::GetFillRateCustomer() const {
    return FormatText("{0}/{1}", CountCustomer, Capacity());
}

void DrinkRoomManager::CloseQueue() {
    CustomerQueue.clear();
    CountCustomer = 0;
}

void DrinkRoomManager::PayAndFree(const SeatList<Position>& places) {
    for (const auto& place : places.Taken()) {
        // Payment returns early on a place without a customer, so it must come before the seat is
        // cleared.
        Payment(*place);
        place->customer = nullptr;
    }
}

}  // namespace velliora
