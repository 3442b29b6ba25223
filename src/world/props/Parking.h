#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "world/rooms/RoomKinds.h"

namespace velliora {

class Car;

/// One bay of a car park.
struct ParkingPosition {
    Ref<Node> modelPositionCheck;  ///< The item slot that must be bought before the bay can be used.
    Ref<Node> CarParkingPos;
    Ref<Node> summonCustomerPos;
    Ref<Car> car;

    void Fields(auto& field) {
        field("modelPositionCheck", modelPositionCheck);
        field("CarParkingPos", CarParkingPos);
        field("summonCustomerPos", summonCustomerPos);
    }
};

/// Hands the bays that have been bought to cars. No world has a car park yet.
class ParkingManager : public Behaviour {
public:
    std::vector<ParkingPosition> positionsSetting;
    Ref<ParkingRoomController> currentRoom;

    /// These two claim a bay; null when it is taken or not bought.
    ParkingPosition* GetPostionEmpty(Car& car);
    ParkingPosition* GetPostionSlotEmpty(Car& car, int slotID);
    void OutPosition(const Car& car);

    void Bind(FieldReader& field) override;

private:
    bool IsBought(const ParkingPosition& bay) const;
};

/// The point of the road at which a car asks for one bay.
class ParkingCheck : public Behaviour {
public:
    Ref<ParkingManager> manager;
    int slotID = 0;

    ParkingPosition* GetParkingPositionEmpty(Car& car) { return manager->GetPostionSlotEmpty(car, slotID); }

    void Bind(FieldReader& field) override;
};

}  // namespace velliora
