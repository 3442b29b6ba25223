/*
 * Takes a famous guest out of the restaurant in one of two ways, chosen once in Enter from
 * HasTimeLeft. A guest still engaged goes to the street end and returns to the role when the
 * restaurant opens; the others walk to initPos and are picked up by a car. Both ways can end with
 * the guest's node going back to the pool.
 */
#include "agents/famous/FamousCustomerDefaultState.h"

#include "agents/Surroundings.h"
#include "agents/cars/FamousCar.h"
#include "agents/famous/FamousCustomer.h"
#include "engine/scene/Pool.h"
#include "engine/time/Time.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr float kBoardingSeconds = 1;

}  // namespace

void FamousCustomerDefaultState::Enter(FamousCustomer& guest) {
    myCar = nullptr;
    isWaitingCar = false;
    _HasTimeNegotiation = guest.HasTimeLeft();
    guest.OnDisableSing();
    guest.ReturnToFloor();

    const Vec3 streetEnd = GameManager::instance->GetDespawnPos();
    if (guest.IsOutImmediateRetaurant) {
        guest.OnDisableMove();
        guest.PlaceAt(guest.lastPosInNavmesh = streetEnd);
    } else {
        guest.WalkTo(_HasTimeNegotiation ? streetEnd : guest.initPos);
    }
    // Called as the walk begins, so the car can drive up while the guest is still walking.
    if (!_HasTimeNegotiation) CallCar();
}

void FamousCustomerDefaultState::Execute(FamousCustomer& guest) {
    _HasTimeNegotiation ? AwaitMorning(guest) : AwaitCar(guest);
}

void FamousCustomerDefaultState::AwaitMorning(FamousCustomer& guest) {
    // Checked before arrival, so a guest still on the way out turns back. Lowering IsOutRetaurant
    // lets ForceOutRestaurant work again the next evening.
    if (!IsRestaurantClosed()) {
        guest.IsOutRetaurant = false;
        guest.IsOutImmediateRetaurant = false;
        guest.ShowVipFx(true);
        return guest.isSinger ? guest.OnAcceptNegotiation_SINGER() : guest.OnAcceptNegotiation_KOL();
    }
    if (!guest.IsFinishMoveOnNavemesh()) return;
    guest.OnDisableMove();
    guest.ShowVipFx(false);
    // An engagement that runs out overnight ends here without a car, as the choice made in Enter
    // isn't revisited.
    if (!guest.HasTimeLeft()) GameEntityPool().Despawn(guest.node);
}

void FamousCustomerDefaultState::AwaitCar(FamousCustomer& guest) {
    if (!myCar) CallCar();
    if (!isWaitingCar) {
        if (!guest.IsFinishMoveOnNavemesh()) return;
        guest.OnDisableMove();
        waitingTime = 0;
        isWaitingCar = true;
    } else if (myCar->isParkingInRestaurant) {
        // Counts only while the car is parked: with frames of 0.25 seconds, the fourth such frame
        // reaches 1 and the guest boards.
        waitingTime += Time::Delta();
        if (waitingTime < kBoardingSeconds) return;
        // The car first: a passenger who steps out of it must not be given this very node.
        myCar->ResumeMove(guest.IsAssistant);
        GameEntityPool().Despawn(guest.node);
    }
}

void FamousCustomerDefaultState::CallCar() {
    myCar = GameManager::instance->SpawnFamousCar();
    myCar->PickupCustomer();
}

}  // namespace velliora
