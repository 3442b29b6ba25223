/*
 * Walks a leaving guest to a scattered spot at a door, then to the despawn point, and returns it
 * to the pool there. Enter fills both targets, and Execute moves on at each arrival.
 */
#include "agents/customer/states/CustomerOutRestaurantState.h"

#include "agents/Chance.h"
#include "agents/customer/Customer.h"
#include "engine/scene/Pool.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

/// Leavers fan out this far, so that they do not walk in single file.
constexpr float kExitScatter = 1;

}  // namespace

void CustomerOutRestaurantState::Enter(Customer& customer) {
    const GameManager& director = *GameManager::instance;
    const State<Customer>* previous = customer.StateMachine().PreviousState();
    // Guests who got no further than the lobby or the desk use door 0 and others door 1, so
    // resOutPositions needs both entries.
    const bool fromLobby = previous == &customer.customerToLobby || previous == &customer.customerOrderTable;
    const Vec3 door = director.resOutPositions.at(fromLobby ? 0 : 1)->WorldPosition();
    outPos = {Scattered(door, kExitScatter), director.GetDespawnPos()};
    outIndex = 0;
    customer.WalkTo(outPos[outIndex]);
}

void CustomerOutRestaurantState::Execute(Customer& customer) {
    if (!customer.IsFinishMoveOnNavemesh()) return;
    if (outIndex + 1 == outPos.size()) return GameEntityPool().Despawn(customer.node);
    customer.OffEmojiIcon();
    customer.WalkTo(outPos[++outIndex]);
}

}  // namespace velliora
