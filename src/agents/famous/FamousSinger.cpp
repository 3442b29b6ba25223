/*
 * Gets the guest onto the stage, on foot or at once, and keeps it there until closing or until its
 * time runs out.
 */
#include "agents/famous/FamousSinger.h"

#include "agents/Surroundings.h"
#include "agents/famous/FamousCustomer.h"
#include "agents/famous/SingerStageManager.h"
#include "engine/scene/Node.h"

namespace velliora {

void FamousSinger::Enter(FamousCustomer& guest) {
    guest.isSinger = true;
    IsSinging = false;
    // A guest whose task is already running goes on from where it is; others start at initPos.
    if (!std::exchange(guest.IsRunningTask, true)) guest.PlaceAt(guest.initPos);
    if (std::exchange(guest.IsSingingOnInit, false)) return Sing(guest);
    guest.WalkTo(SingerStageManager::instance->defaultSingerPos->WorldPosition());
}

void FamousSinger::Execute(FamousCustomer& guest) {
    guest.UpdateShadowPosition();
    if (IsRestaurantClosed() || !guest.HasTimeLeft()) return guest.ForceOutRestaurant();
    // The flag limits Sing to one call after each Enter.
    if (!IsSinging && guest.IsFinishMoveOnNavemesh()) Sing(guest);
}

void FamousSinger::Sing(FamousCustomer& guest) {
    IsSinging = true;
    guest.TakePlace(*SingerStageManager::instance->defaultSingerPos);
    guest.lastPosInNavmesh = guest.node->WorldPosition();
    guest.OnEnableSing();
}

}  // namespace velliora
