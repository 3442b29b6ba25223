#pragma once

#include "agents/cars/Vehicle.h"

namespace velliora {

/// The car that brings and fetches famous guests. It parks on the last point but one of its route.
class FamousCar : public Vehicle {
public:
    FamousCar() : Vehicle(10) {}

    /// Sets off with no errand; give it one straight after.
    void InitCar();
    void IsSingerCar() { IsSinger = true; }
    void IsAssistantKOLCar() { IsAssistant = true; }
    void PickupCustomer() { IsPickupCus = true; }
    /// The guest has got in. As an assistant leaves with a contract, the famous person steps out.
    void ResumeMove(bool IsAssistantCall);

    bool isParkingInRestaurant = false;
    bool IsSinger = false;
    bool IsAssistant = false;
    bool IsPickupCus = false;

private:
    void OnRoutePoint() override;
    /// False when there is no point in staying.
    bool LetPassengerOut();
    void PullOut();

    float deltaTime = 0;  ///< Seconds parked.
    bool isSpawnCustomer = false;
};

}  // namespace velliora
