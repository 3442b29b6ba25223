/*
 * Lends parking bays to cars by storing the car in the bay, and frees them by clearing it. A car
 * can get the first usable bay or ask for one by number; both ways end in GetPostionSlotEmpty, so
 * the same tests apply.
 */
#include "world/props/Parking.h"

#include <algorithm>

#include "agents/cars/Car.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(ParkingManager);
REGISTER_BEHAVIOUR(ParkingCheck);

void ParkingManager::Bind(FieldReader& field) {
    field("positionsSetting", positionsSetting);
    field("currentRoom", currentRoom);
}

ParkingPosition* ParkingManager::GetPostionEmpty(Car& car) {
    for (int slotID = 0; slotID < std::ssize(positionsSetting); ++slotID) {
        if (ParkingPosition* bay = GetPostionSlotEmpty(car, slotID)) return bay;
    }
    return nullptr;
}

ParkingPosition* ParkingManager::GetPostionSlotEmpty(Car& car, int slotID) {
    // The number can come from a ParkingCheck's data, so one outside the list gives null.
    if (slotID < 0 || slotID >= std::ssize(positionsSetting)) return nullptr;
    ParkingPosition& bay = positionsSetting[slotID];
    if (bay.car || !IsBought(bay)) return nullptr;
    bay.car = &car;
    // Points into positionsSetting, so it holds only while that list is not resized or replaced.
    return &bay;
}

void ParkingManager::OutPosition(const Car& car) {
    const auto held = std::ranges::find_if(positionsSetting, [&](const auto& bay) { return bay.car.Get() == &car; });
    // A car that holds no bay changes nothing.
    if (held != positionsSetting.end()) held->car = nullptr;
}

bool ParkingManager::IsBought(const ParkingPosition& bay) const {
    // A bay is tied to its item slot by being the same node. Without a matching slot above level 0
    // it counts as not bought.
    return std::ranges::any_of(currentRoom->roomSetting->modelPositions, [&](const auto& slot) {
        return slot.RootObject.Get() == bay.modelPositionCheck.Get() && slot.level > 0;
    });
}

void ParkingCheck::Bind(FieldReader& field) {
    field("manager", manager);
    field("slotID", slotID);
}

}  // namespace velliora
