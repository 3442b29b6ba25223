/*
 * Takes a guest through its order at the desk in one routine, which Enter starts: it waits for the
 * order to finish, picks a place to eat and changes the state. Execute only keeps the guest facing
 * the desk meanwhile. The guest must come with lobbyTarget set, because the routine uses it until
 * Exit clears it.
 */
#include "agents/customer/states/CustomerOrderTableState.h"

#include "agents/Chance.h"
#include "agents/customer/Customer.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/tutorials/Tutorials.h"
#include "world/CameraMove.h"
#include "world/director/GameManager.h"
#include "world/director/Screen.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/managers/TableManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

constexpr int kConveyorPercent = 40;
constexpr int kAngryPercent = 50;
constexpr float kStoryPauseSeconds = 1;
constexpr float kPauseAfterOrderSeconds = 0.5f;

/// The story's guest waits at the desk until the player has built somewhere to sit.
Routine AwaitFirstTable(Customer& customer) {
    while (!GameManager::instance->IsUnlockSmallTable(0)) {
        Tutorials::instance->IsReadyShowTutBuildTable = true;
        co_await EndOfFrame();
    }
    co_await Seconds(kStoryPauseSeconds);
    CameraMove::instance->SetTargetFollow(customer.node);
    customer.Trigger("IsTalk");
}

/// Null when there is no seat for this guest anywhere.
State<Customer>* ChooseMeal(Customer& customer) {
    const bool hasTable = customer.HasVipSeatWaiting() || TableManager::instance->IsHasTableEmpty();
    // With a table free, 40 percent of guests try the conveyor; with none, all of them do, if that
    // room is unlocked. When the conveyor is full, a guest still takes the free table.
    const bool wantsConveyor = GameManager::instance->IsUnlockConveyorRoom() && (Chance(kConveyorPercent) || !hasTable);
    if (wantsConveyor && ConveyorRoomManager::instance->IsHasEmptyPos()) return &customer.customerToConveyor;
    return hasTable ? &customer.customerUseFood : nullptr;
}

void LeaveDesk(Customer& customer) {
    LobbyRoomManager& lobby = *LobbyRoomManager::instance;
    State<Customer>* meal = ChooseMeal(customer);
    // Without a seat the guest gives up its place at the desk and leaves, neither paying nor
    // counting as served.
    if (!meal) {
        lobby.OutLobby(customer);
        if (Chance(kAngryPercent)) customer.ShowAngryEmoji();
        return customer.ChangeState(customer.customerOutRestaurant);
    }
    GameManager::instance->SpawnCashFx(*customer.node);
    // Payment reads lobbyTarget, so it has to come before ChangeState, which leads to Exit and
    // clears the target.
    lobby.PaymentOrder(*customer.lobbyTarget);
    lobby.OutLobby(customer);
    customer.ChangeState(*meal);
    ProfileManager::PlayerData().IncreaseCustomerServe(1);
}

}  // namespace

void CustomerOrderTableState::Enter(Customer& customer) {
    customer.OnDisableMove();
    // Started on the customer, so that the StopRoutines in ForceOutRestaurant ends the wait at
    // closing time.
    customer.Start(IWaitProcessOrder(customer));
}

void CustomerOrderTableState::Execute(Customer& customer) {
    if (customer.lobbyTarget) customer.AIRotateToTarget2(*customer.lobbyTarget->transform);
}

void CustomerOrderTableState::Exit(Customer& customer) {
    customer.lobbyTarget = nullptr;
}

Routine CustomerOrderTableState::IWaitProcessOrder(Customer& customer) {
    customer.Trigger("IsTalk");
    if (IsStoryRunning()) co_await AwaitFirstTable(customer);
    LobbyRoomManager::instance->ProcessOrder(*customer.lobbyTarget);
    // The place in the lobby is looked up through the customer at every check, so lobbyTarget must
    // stay set until the order is done.
    co_await Until([&] { return LobbyRoomManager::instance->IsOrderFinish(*customer.lobbyTarget); });
    co_await Seconds(kPauseAfterOrderSeconds);
    LeaveDesk(customer);
}

}  // namespace velliora
