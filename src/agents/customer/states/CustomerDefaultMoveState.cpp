#include "agents/customer/states/CustomerDefaultMoveState.h"

#include "agents/Chance.h"
#include "agents/Surroundings.h"
#include "agents/customer/Customer.h"
#include "engine/scene/Pool.h"
#include "world/director/GameManager.h"
#include "world/managers/LobbyRoomManager.h"

namespace velliora {
namespace {

constexpr int kJoinPercent = 50;

}  // namespace

void CustomerDefaultMoveState::Enter(Customer& customer) {
    IsCheck = false;
    customer.WalkTo(GameManager::instance->GetDespawnPos());
}

void CustomerDefaultMoveState::Execute(Customer& customer) {
    GameManager& director = *GameManager::instance;
    if (!IsCheck && !IsRestaurantClosed() && LobbyRoomManager::instance->IsHasLobbyQueueEmpty()) {
        IsCheck = true;
        if (Chance(kJoinPercent)) {
            // After a skipped night it may have been struck off the list, and the next closing must find it.
            director.UnRegisterCustomerInRes(customer);
            director.RegisterCustomerInRes(customer);
            return customer.OnComeToRestaurant();
        }
    }
    if (!customer.IsFinishMoveOnNavemesh()) return;
    director.UnRegisterCustomerInRes(customer);
    GameEntityPool().Despawn(customer.node);
}

}  // namespace velliora
