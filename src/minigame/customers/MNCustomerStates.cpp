/*
 * Moves a customer through its round: to a seat, through the meal and back to the gate. The two
 * walking states poll for arrival and then call the customer, which picks the next state; the meal
 * has no end of its own and waits for CustomerLeaving.
 */
#include "minigame/customers/MNCustomerStates.h"

#include "engine/scene/Scripting.h"
#include "minigame/SimulationManager.h"
#include "minigame/customers/MinigameCustomer.h"
#include "minigame/tables/TableToClean.h"

namespace velliora::minigame {
namespace {

constexpr float kSitDownSeconds = 0.25f;

}  // namespace

// Needs currentTable, which CustomerOnGoToTable sets before it changes to this state.
void MNCustomerToTableState::Enter(MinigameCustomer& go) {
    sitPosition = go.currentTable->GetFreeSit();
    go.WalkTo(sitPosition->WorldPosition());
}

void MNCustomerToTableState::Execute(MinigameCustomer& go) {
    if (!go.IsFinishMoveOnNavemesh()) return;
    // A chair is an obstacle, so the walk ends beside it.
    Tween(go.node).MoveWorld(sitPosition->WorldPosition(), kSitDownSeconds);
    go.AIRotateToTarget2(sitPosition);
    go.CustomerOnHasAMeal();
}

void MNCustomerHasAMeal::Enter(MinigameCustomer& go) {
    go.currentTable->CustomerToTable(&go);
}

void MNCustomerLeaving::Enter(MinigameCustomer& go) {
    gatePosition = SimulationManager::Instance->GetSpawnPos();
    go.WalkTo(gatePosition + go.placeAtGate);
}

void MNCustomerLeaving::Execute(MinigameCustomer& go) {
    if (!go.IsFinishMoveOnNavemesh()) return;
    go.OnDisableMove();
    // With no free table the state stays as it is, so the search is repeated at each update.
    go.CustomerOnGoToTable();
}

}  // namespace velliora::minigame
