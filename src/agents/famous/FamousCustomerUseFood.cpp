/*
 * Keeps a famous guest at a VIP table until closing time or the end of the engagement, then takes
 * payment and sends the guest out. While no seat is free the guest waits at initPos and asks again
 * on each Execute, so a table that frees up is taken without any signal. Exit gives the seat back,
 * so EndMeal must pay before it forces the change of state.
 */
#include "agents/famous/FamousCustomerUseFood.h"

#include "agents/Surroundings.h"
#include "agents/famous/FamousCustomer.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "progression/research/ResearchManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/positions/Positions.h"

namespace velliora {

void FamousCustomerUseFood::Enter(FamousCustomer& guest) {
    const bool startsSeated = std::exchange(guest.IsUseFoodOnInit, false);
    guest.IsStartUseFood = false;
    guest.PlaceAt(guest.lastPosInNavmesh);
    guest.ReturnToFloor();
    if (!TakeSeat(guest)) return WaitAtEntry(guest);
    if (!startsSeated) return;

    SitDown(guest);
    // No waiter is called for a guest who starts seated, so the meal is marked as under way
    // directly.
    guest.tablePositionTarget->OnUseFood();
}

void FamousCustomerUseFood::Execute(FamousCustomer& guest) {
    if (IsRestaurantClosed() || !guest.HasTimeLeft()) return EndMeal(guest);

    // The chair can go while the seat is still held. If ResolveSeat leaves no seat, the next
    // branch sends the guest back to wait.
    if (guest.tablePositionTarget && !guest.tablePositionTarget->chairTransform) {
        Log::Info("Replace Chair if player upgrade model");
        guest.ResolveSeat();
    }
    if (!guest.tablePositionTarget) {
        if (!isWaitingForSeat) WaitAtEntry(guest);
        // Movement is stopped only when no seat was found; after a successful TakeSeat that would
        // cancel the walk just begun.
        if (!TakeSeat(guest) && guest.IsFinishMoveOnNavemesh()) guest.OnDisableMove();
    } else if (!guest.IsSit && guest.IsFinishMoveOnNavemesh()) {
        SitDown(guest);
        guest.CallWaiterToSeat();
    }
}

void FamousCustomerUseFood::Exit(FamousCustomer& guest) {
    guest.FreeSeat();
}

bool FamousCustomerUseFood::TakeSeat(FamousCustomer& guest) {
    guest.HoldSeat(VipRoomManager::instance->GetTablePosition(guest));
    if (!guest.tablePositionTarget) return false;
    isWaitingForSeat = false;
    guest.WalkTo(guest.tablePositionTarget->Spot());
    return true;
}

// isWaitingForSeat keeps Execute from ordering this walk again on each frame, until TakeSeat
// clears it.
void FamousCustomerUseFood::WaitAtEntry(FamousCustomer& guest) {
    isWaitingForSeat = true;
    guest.IsStartUseFood = false;
    guest.ReturnToFloor();
    guest.WalkTo(guest.initPos);
}

void FamousCustomerUseFood::SitDown(FamousCustomer& guest) {
    TablePosition& seat = *guest.tablePositionTarget;
    guest.SitOn(*seat.chairTransform);
    if (const Research* dish = Recipes().GetRandomFood()) seat.SetFoodID(static_cast<int>(dish->researchName));
}

void FamousCustomerUseFood::EndMeal(FamousCustomer& guest) {
    // A guest still waiting for a table pays nothing and just leaves.
    if (const auto& seat = guest.tablePositionTarget) {
        VipRoomManager::instance->PaymentTable(guest);
        if (seat->outTransform) guest.lastPosInNavmesh = seat->outTransform->WorldPosition();
        guest.ShowFunnyEmoji();
    }
    guest.ForceOutRestaurant();
}

}  // namespace velliora
