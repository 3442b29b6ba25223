/*
 * Moves guests through the waiting line and the reception desks. Guest i of customersInQueue
 * stands on spot i of positionsQueue, so the line has no gaps and each departure shifts those
 * behind. At a desk, ProcessOrder starts the order, IsOrderFinish polls it and PaymentOrder closes
 * it; these three need desk.staff, which UpdateStaffList hands out.
 */
#include "world/managers/LobbyRoomManager.h"

#include "agents/customer/Customer.h"
#include "agents/staff/LobbyReception.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "world/director/GameManager.h"
#include "world/director/Screen.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"

namespace velliora {

REGISTER_BEHAVIOUR(LobbyRoomManager);

namespace {

constexpr float kPatienceFactor = 2.5f;
constexpr float kStoryOrderSeconds = 2;

}  // namespace

void LobbyRoomManager::Bind(FieldReader& field) {
    lobbyPositions.Bind(field, "lobbyPositions");
    field("positionsQueue", positionsQueue);
}

void LobbyRoomManager::OnCreate() {
    instance = this;
    roomController = node->Get<IRoomController>();
    AllRoomManager::instance->_LobbyManager = this;
}

Node* LobbyRoomManager::GetLobbyQueuePos(Customer& customer) {
    if (!IsHasLobbyQueueEmpty()) return nullptr;
    customersInQueue.push_back(&customer);
    // The guest is already in the list, so its index is size - 1: with two waiting, the newcomer
    // makes three and gets spot 2.
    return positionsQueue[customersInQueue.size() - 1];
}

std::shared_ptr<LobbyPosition> LobbyRoomManager::GetLobbyReceptionFreeTime(Customer& customer) {
    for (const auto& desk : lobbyPositions) {
        if (!desk->IsAcceptNewCustomer()) continue;
        desk->customer = &customer;
        return desk;
    }
    return nullptr;
}

void LobbyRoomManager::OutLobbyQueue(Customer& customer) {
    // Empty references are dropped too, so the loop below can use each entry. With A, B and C in
    // line, B leaving moves C from spot 2 to spot 1, while A is just told spot 0 again.
    std::erase_if(customersInQueue, [&](const Customer* queued) { return !queued || queued == &customer; });
    for (std::size_t i = 0; i < customersInQueue.size(); ++i) {
        customersInQueue[i]->customerToLobby.UpdateQueuePos(positionsQueue[i]);
    }
}

void LobbyRoomManager::OutLobby(Customer& customer) {
    lobbyPositions.Release(customer);
}

void LobbyRoomManager::ProcessOrder(LobbyPosition& desk) {
    const float orderTime = roomController->GetTimeServiceCurrent() * GameManager::instance->receptionOrderTimeRate;
    // While the story runs, an order takes a fixed 2 seconds, whatever the room's service time or
    // the order rate.
    desk.staff->StartOrder(IsStoryRunning() ? kStoryOrderSeconds : orderTime);
}

bool LobbyRoomManager::IsOrderFinish(const LobbyPosition& desk) const {
    return desk.staff->IsCompletedOrder();
}

void LobbyRoomManager::PaymentOrder(LobbyPosition& desk) {
    const GameManager& game = *GameManager::instance;
    float orderValue = roomController->GetTotalMoneyEarn() * game.GetTotalIncomeRate() * desk.customer->GetVipRate();
    desk.staff->FinishOrder();
    // No return value is read, so a buff can reach the income only by changing orderValue in
    // place. This has to precede the next two lines, which base the payment and the tip on it.
    desk.staff->CalculateSkinBuffIncome(orderValue);
    TakePayment(orderValue);
    // The tip is added on top of the payment, not taken out of it: an order of 100 with rates 0.1
    // and 0.5 gives a tip of 5.
    ProfileManager::PlayerData().AddTipReception(orderValue * game.tipBaseRate * game.tipReceptionRate);
}

float LobbyRoomManager::GetWaitingTimeMax() const {
    // Patience grows with the service time: 8 seconds at a wait rate of 1 gives 8 * 2.5 = 20
    // seconds.
    return roomController->GetTimeServiceCurrent() * kPatienceFactor * GameManager::instance->customerWaitTimeRate;
}

void LobbyRoomManager::UpdateStaffList() {
    std::vector<Ref<LobbyReception>> receptionists;
    RefreshWorkers(receptionists, *roomController->GetStaffSetting());
    auto next = receptionists.begin();
    // Workers and desks are paired in list order. With two receptionists and three desks the third
    // desk's staff becomes null, which also clears a worker it had before.
    for (const auto& desk : lobbyPositions) desk->staff = next == receptionists.end() ? Ref<LobbyReception>() : *next++;
}

void LobbyRoomManager::CloseRestaurant() {
    for (const auto& desk : lobbyPositions) {
        desk->Out();
        if (desk->staff) desk->staff->ForceOutRestaurant(false);
    }
    customersInQueue.clear();
}

}  // namespace velliora
