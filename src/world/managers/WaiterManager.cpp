/*
 * Queues the seats that call for service and hands them, oldest first, to hired waiters who can
 * start work. A match is tried when a seat joins the queue, when a waiter turns idle and on each
 * Step. A waiter given a seat is then registered with the chefs' manager, and payment reads the
 * guest back through that waiter's servingTable.
 */
#include "world/managers/WaiterManager.h"

#include <ranges>

#include "agents/ICustomer.h"
#include "agents/Surroundings.h"
#include "agents/staff/Waiter.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/ChefManager.h"
#include "world/managers/Service.h"
#include "world/positions/Positions.h"

namespace velliora {

REGISTER_BEHAVIOUR(WaiterManager);

void WaiterManager::Bind(FieldReader& field) {
    field("staffSetting", staffSetting);
}

void WaiterManager::OnCreate() {
    GroupID = staffSetting->config->GroupID;
    AllRoomManager::instance->RegistryWaiterManager(*this);
}

void WaiterManager::AddTablePositionCallWaiter(std::shared_ptr<TablePosition> seat) {
    tablePositionsNeedWaiter.push_back(std::move(seat));
    OnCheckWork();
}

void WaiterManager::OnCheckWork() {
    if (!IsRestaurantClosed()) CallWaiter();
}

void WaiterManager::CallWaiter() {
    // Runs from the back of the list: with one seat waiting and two ready waiters, the later entry
    // gets it.
    for (Waiter* waiter : HiredWaiter | std::views::reverse) {
        if (tablePositionsNeedWaiter.empty()) return;
        // Skipping a waiter takes nothing from the queue, so the same seat is offered to the next
        // one.
        if (!waiter || !waiter->IsEnableStartWork()) continue;
        waiter->OnReceiveTable(PopFront(tablePositionsNeedWaiter));
        AllRoomManager::instance->_ChefManagers->RegistryWaiter(*waiter);
    }
}

void WaiterManager::PaymentFoodOrder(Waiter& waiter) {
    // Without a guest on the seat nothing is paid, so this has to run before the seat is freed.
    if (!waiter.servingTable || !waiter.servingTable->customer) return;
    const ICustomer& guest = *waiter.servingTable->customer;
    const GameManager& game = *GameManager::instance;
    float foodValue = guest.GetOrderFoodValue() * game.GetTotalIncomeRate();
    waiter.CalculateSkinBuffIncome(foodValue);
    // The tip is worked out from foodValue but not taken out of it; the payment below is not
    // reduced.
    ProfileManager::PlayerData().AddTipWaiter(foodValue * game.tipWaiterRateCard * game.tipBaseRate);
    TakePayment(foodValue, guest.node);
}

void WaiterManager::UpdateStaffList() {
    RefreshWorkers(HiredWaiter, *staffSetting);
}

void WaiterManager::CloseRestaurant() {
    tablePositionsNeedWaiter.clear();
    SendHome(HiredWaiter);
}

}  // namespace velliora
