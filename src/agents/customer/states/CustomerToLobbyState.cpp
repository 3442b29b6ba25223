/*
 * Keeps a guest in the lobby queue until a reception desk is claimed, then walks the guest there
 * and hands over to customerOrderTable. isMoveToQueue separates the walk to a slot from the wait
 * in it, and lobbyTarget tells whether a desk is claimed. A new slot restarts the walk but not the
 * waiting time.
 */
#include "agents/customer/states/CustomerToLobbyState.h"

#include "agents/Chance.h"
#include "agents/customer/Customer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "world/director/Screen.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

constexpr int kChattyPercent = 30;
constexpr int kAngryPercent = 50;
constexpr float kStoryWalkTimeScale = 1.5f;

}  // namespace

void CustomerToLobbyState::Enter(Customer& owner) {
    customer = &owner;
    owner.lobbyTarget = nullptr;
    LobbyRoomManager& lobby = *LobbyRoomManager::instance;
    Node* slot = lobby.GetLobbyQueuePos(owner);
    if (!slot) return owner.ChangeState(owner.customerOutRestaurant);

    WalkToQueue(slot);
    waitTime = lobby.GetWaitingTimeMax();
    deltaTime = 0;
    isShowTalkWaitOrder = Chance(kChattyPercent);
}

void CustomerToLobbyState::Execute(Customer& owner) {
    if (!customer || !owner.IsNavigating()) return;
    // Repeated on each frame of the walk to a slot, until ArriveInQueue sets the scale back to 1.
    if (isMoveToQueue && IsStoryRunning()) Time::SetScale(kStoryWalkTimeScale);
    if (!owner.IsFinishMoveOnNavemesh()) return;
    isMoveToQueue ? ArriveInQueue() : WaitForDesk();
}

void CustomerToLobbyState::UpdateQueuePos(Node* newQueue) {
    // A guest with a desk has left the queue and must not be walked back to a slot.
    if (!customer->lobbyTarget) WalkToQueue(newQueue);
}

void CustomerToLobbyState::WalkToQueue(Node* slot) {
    queuePosition = slot;
    isMoveToQueue = true;
    customer->WalkTo(slot->WorldPosition());
}

void CustomerToLobbyState::ArriveInQueue() {
    // Outside the story the speed boost owns the time scale.
    if (IsStoryRunning()) Time::SetScale(1);
    isMoveToQueue = false;
    customer->OnDisableMove();
    customer->FaceLike(*queuePosition);
}

void CustomerToLobbyState::WaitForDesk() {
    if (isShowTalkWaitOrder && !IsStoryRunning()) {
        isShowTalkWaitOrder = false;
        customer->ShowFunnyEmoji();
    }
    // Walking costs no patience: with a waitTime of 20, 12 seconds in one slot and 8 in the next
    // use it up.
    deltaTime += Time::Delta();
    if (deltaTime >= waitTime) return GiveUp();
    if (customer->lobbyTarget) return customer->ChangeState(customer->customerOrderTable);

    LobbyRoomManager& lobby = *LobbyRoomManager::instance;
    customer->lobbyTarget = lobby.GetLobbyReceptionFreeTime(*customer);
    if (!customer->lobbyTarget) return;
    lobby.OutLobbyQueue(*customer);
    customer->WalkTo(customer->lobbyTarget->Spot());
}

void CustomerToLobbyState::GiveUp() {
    if (Chance(kAngryPercent)) customer->ShowAngryEmoji();
    LobbyRoomManager::instance->OutLobbyQueue(*customer);
    // Patience can also run out at the claimed desk, which must then be given back.
    if (customer->lobbyTarget) customer->lobbyTarget->Out();
    customer->ChangeState(customer->customerOutRestaurant);
}

}  // namespace velliora
