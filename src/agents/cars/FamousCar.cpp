/*
 * Drives a car that halts at the last point but one of its route, lets a passenger out or waits
 * for one, and then drives on. InitCar clears the errand flags, so callers set them after it.
 * While the car stands, OnRoutePoint runs each frame and times the stop, but a pickup car stays
 * until ResumeMove is called.
 */
#include "agents/cars/FamousCar.h"

#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "world/director/GameManager.h"
#include "world/director/Screen.h"
#include "world/managers/ManagerRoom.h"

namespace velliora {
namespace {

constexpr float kDoorOpensSeconds = 1;
constexpr float kParkingSeconds = 1.5f;

}  // namespace

REGISTER_BEHAVIOUR(FamousCar);

void FamousCar::InitCar() {
    deltaTime = 0;
    isParkingInRestaurant = false;
    isSpawnCustomer = false;
    IsSinger = false;
    IsAssistant = false;
    IsPickupCus = false;
    SetOff(GameManager::instance->CarMoveTrans3);
}

void FamousCar::ResumeMove(bool IsAssistantCall) {
    if (IsAssistantCall && ManagerRoom::instance->IsAccpetNegotiation) GameManager::instance->SpawnNewFamousKOLInRes();
    PullOut();
}

void FamousCar::OnRoutePoint() {
    // On a route of five points the car passes indexes 0 to 2 and halts at index 3, where
    // PointsLeft() is 1.
    if (PointsLeft() > 1) return DriveOn();
    isParkingInRestaurant = true;
    if (IsPickupCus) return;

    deltaTime += Time::Delta();
    if (deltaTime < kDoorOpensSeconds) return;
    // The exchange lets the passenger out once, on the first frame past one second; later frames
    // read true and wait for 1.5 seconds. If LetPassengerOut returns false, the car leaves at
    // once.
    const bool stays = std::exchange(isSpawnCustomer, true) || LetPassengerOut();
    if (!stays || deltaTime >= kParkingSeconds) PullOut();
}

bool FamousCar::LetPassengerOut() {
    GameManager& director = *GameManager::instance;
    if (IsSinger) director.SpawnFamousSinger(false);
    if (!IsAssistant) return true;

    const NegotiationManager& contracts = ProfileManager::PlayerData().GetNegotiationManager();
    const bool wouldInterruptLesson = IsTutorialShown() && !contracts.IsPassTutorial;
    if (wouldInterruptLesson || !contracts.IsAvaiableNewNegotiation()) return false;
    if (!director.isNegotitationRunning && director.IsAcceptFamousCustomer()) director.SpawnAssistantFamousKOL();
    return true;
}

void FamousCar::PullOut() {
    deltaTime = 0;
    isParkingInRestaurant = false;
    DriveOn();
}

}  // namespace velliora
