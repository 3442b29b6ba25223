/*
 * Pairs waiting waiters with chefs on each Step, books the kitchen's income and lends out sinks.
 * Waiters leave the queue from the front, and a chef who finishes goes to the back of ChefList, so
 * work is shared out in turn. A sink counts as taken for as long as its chef reference is set.
 */
#include "world/managers/ChefManager.h"

#include "agents/staff/Chef.h"
#include "agents/staff/Waiter.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"
#include "world/positions/Positions.h"

namespace velliora {

REGISTER_BEHAVIOUR(ChefManager);

void ChefManager::OnCreate() {
    roomController = node->Get<IRoomController>();
    GroupID = roomController->GetGroupID();
    AllRoomManager::instance->_ChefManagers = this;
}

void ChefManager::RegistryWaiter(Waiter& waiter) {
    WaiterQueue.push_back(&waiter);
}

void ChefManager::OrderChef() {
    // Waiters whose reference has become null go first, because the loop dereferences whatever it
    // pops.
    std::erase_if(WaiterQueue, [](const Waiter* waiter) { return !waiter; });
    for (Chef* chef : ChefList) {
        if (WaiterQueue.empty()) return;
        // A waiter is popped only once a chef can start. With three waiters and two ready chefs,
        // the third stays in front for the next Step.
        if (chef && chef->IsEnableStartWork()) chef->MakeFood(*PopFront(WaiterQueue));
    }
}

void ChefManager::ChefFinishWork(Chef& chef) {
    // Erasing before appending keeps a chef listed once; one not listed yet is simply added.
    std::erase_if(ChefList, [&](const Chef* listed) { return listed == &chef; });
    ChefList.push_back(&chef);
}

float ChefManager::GetTimeMakeFood() const {
    return roomController->GetTimeServiceCurrent() * GameManager::instance->chefCookTimeRate;
}

void ChefManager::Payment(Chef& chef) {
    GameManager& game = *GameManager::instance;
    float amount = roomController->GetTotalMoneyEarn() * game.GetTotalIncomeRate() * Cleanliness();
    chef.CalculateSkinBuffIncome(amount);
    ProfileManager::PlayerData().AddTipChef(game.tipChefRateCard * amount * game.tipBaseRate);
    TakePayment(amount);
    ProfileManager::PlayerData().AddEventCashEarned(amount);
    game.SpawnCashFx(*chef.node);
}

std::shared_ptr<ChefSinkNode> ChefManager::GetSinkNodeEmpty(Chef& chef) {
    // The filter works on a copy, so sinkNodes keeps its taken sinks. The copied pointers share
    // the same sinks, so setting chef below reserves the real one.
    auto free = sinkNodes;
    std::erase_if(free, [](const auto& sink) { return sink->chef.Get() != nullptr; });
    if (free.empty()) return nullptr;
    const auto sink = Random::Pick(free);
    sink->chef = &chef;
    return sink;
}

void ChefManager::UpdateStaffList() {
    RefreshWorkers(ChefList, *roomController->GetStaffSetting());
}

void ChefManager::CloseRestaurant() {
    WaiterQueue.clear();
    SendHome(ChefList);
}

}  // namespace velliora
