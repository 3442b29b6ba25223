/*
 * Sends a guest to the closest restroom with an empty stall, times the visit, takes the payment
 * and moves the guest on. Enter remembers the restroom that gave the stall, because replacement,
 * payment and release all go through it. IsWCRunning separates the walk from the timed visit.
 */
#include "agents/customer/states/CustomerToWCState.h"

#include <algorithm>

#include "agents/TimeFill.h"
#include "agents/customer/Customer.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/WCManager.h"
#include "world/positions/Positions.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

void CustomerToWCState::Enter(Customer& customer) {
    customer.deltaTime = 0;
    customer.IsWCRunning = false;

    auto& restrooms = AllRoomManager::instance->_RestroomManagers;
    const Vec3 here = customer.node->WorldPosition();
    // Sorts the manager's own list in place, nearest first. Restrooms at distances 12, 4 and 9 are
    // asked in the order 4, 9, 12; if the one at 4 has no stall to give, the one at 9 is next.
    std::ranges::stable_sort(restrooms, {}, [&](const Ref<WCManager>& manager) {
        return glm::distance(here, manager->currentRoom->GetTransform()->WorldPosition());
    });
    for (const Ref<WCManager>& manager : restrooms) {
        customer.wcPositionTarget = manager->GetPostionEmpty(customer);
        if (!customer.wcPositionTarget) continue;
        restroom = manager;
        customer.timeWC = manager->GetTimeService();
        return customer.WalkTo(customer.wcPositionTarget->Spot());
    }
    // No restroom had a stall, so the guest carries on as after a finished visit.
    customer.GoOnAfter(Customer::Stop::Restroom);
}

void CustomerToWCState::Execute(Customer& customer) {
    if (!KeepStall(customer)) {
        Leave(customer);
    } else if (customer.IsWCRunning) {
        if (!customer.SpendTime(customer.timeWC)) return;
        restroom->Payment(*customer.wcPositionTarget);
        Leave(customer);
    } else if (customer.IsFinishMoveOnNavemesh()) {
        customer.IsWCRunning = true;
        customer.TakePlace(*customer.wcPositionTarget->transform);
        customer.timeIndicator->InitTime(customer.timeWC);
        customer.Animate("IsWC", true);
    }
}

void CustomerToWCState::Exit(Customer& customer) {
    customer.Animate("IsWC", false);
    customer.wcPositionTarget = nullptr;
}

bool CustomerToWCState::KeepStall(Customer& customer) {
    auto& stall = customer.wcPositionTarget;
    if (stall->transform) return true;
    Log::Info("Replace WC Target if player upgrade model");
    // stall refers to the guest's own wcPositionTarget, so this updates the guest. IsWCRunning and
    // timeWC are left alone, so a visit under way isn't begun again.
    stall = restroom->ReplaceByNearestPostionEmpty(customer);
    if (stall) customer.MoveToReplacement(*stall->transform);
    return stall != nullptr;
}

void CustomerToWCState::Leave(Customer& customer) {
    customer.StandUp();
    restroom->OutPosition(customer);
    customer.GoOnAfter(Customer::Stop::Restroom);
}

}  // namespace velliora
