/*
 * Gives guests the nearest suitable restroom stall, times their stay and charges them.
 * GetPostionEmpty serves only guests of the room's own group and then shares its search with
 * ReplaceByNearestPostionEmpty, which skips that check.
 */
#include "world/managers/WCManager.h"

#include "agents/customer/Customer.h"
#include "engine/scene/Scripting.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"

namespace velliora {

REGISTER_BEHAVIOUR(WCManager);

void WCManager::OnCreate() {
    currentRoom = node->Get<IRoomController>();
    // Set before registering, so whoever gets this manager from AllRoomManager finds the group in
    // place.
    GroupID = currentRoom->GetGroupID();
    AllRoomManager::instance->RegistryRestroomManager(*this);
}

std::shared_ptr<WCPosition> WCManager::GetPostionEmpty(Customer& customer) {
    return customer.OwnerGroupID == GroupID ? ReplaceByNearestPostionEmpty(customer) : nullptr;
}

std::shared_ptr<WCPosition> WCManager::ReplaceByNearestPostionEmpty(Customer& customer) {
    const auto suits = [&](const WCPosition& stall) { return stall.IsMale == customer.IsMale; };
    // Stalls are filtered before the nearest is chosen, so a closer free stall with the other
    // IsMale value is passed over.
    return wcPositionsSetting.Where(suits).ClaimNearest(customer);
}

void WCManager::OutPosition(Customer& customer) {
    wcPositionsSetting.Release(customer);
}

void WCManager::Payment(const WCPosition& stall) {
    if (!stall.customer) return;
    const float money = currentRoom->GetTotalMoneyEarn() * GameManager::instance->GetTotalIncomeRate();
    // The money rises over the stall, not over the guest. Earnings of 10 with income rate 2, VIP
    // rate 1 and cleanliness 0.5 pay 10.
    TakePayment(money * stall.customer->GetVipRate() * Cleanliness(), stall.transform);
}

float WCManager::GetTimeService() const {
    return currentRoom->GetTimeServiceCurrent() * GameManager::instance->customerWCTimeRate;
}

void WCManager::CloseRestaurant() {
    for (const auto& stall : wcPositionsSetting.Taken()) {
        // Payment does nothing once the customer is cleared, so it comes first.
        Payment(*stall);
        stall->customer = nullptr;
    }
}

}  // namespace velliora
