/*
 * Runs the bar on top of DrinkRoomManager, adding bartenders and a second set of places, the dance
 * spots. Drink seats and dance spots are claimed separately but count together as capacity, and
 * both must be emptied at closing.
 */
#include "world/managers/BarManager.h"

#include "agents/customer/Customer.h"
#include "agents/staff/Bartender.h"
#include "engine/scene/Scripting.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

REGISTER_BEHAVIOUR(BarManager);

void BarManager::Bind(FieldReader& field) {
    dancePositions.Bind(field, "dancePositions");
}

void BarManager::OnCreate() {
    DrinkRoomManager::OnCreate();
    instance = this;
    AllRoomManager::instance->_BarManagers = this;
}

std::shared_ptr<Position> BarManager::GetDancePositionEmpty(Customer& customer) {
    return dancePositions.ClaimRandom(customer);
}

void BarManager::OutDancePosition(Customer& customer) {
    dancePositions.Release(customer);
}

// True means a bartender has taken the customer; false means none was ready and nothing has
// started.
bool BarManager::StartDrink(Customer& customer) {
    Bartender* bartender = FirstReady(BartenderList);
    if (bartender) bartender->MakeCocktail(customer);
    return bartender != nullptr;
}

float BarManager::Rounded(float amount) const {
    return static_cast<float>(Round(amount, 2));
}

void BarManager::UpdateStaffList() {
    RefreshWorkers(BartenderList, *roomController->GetStaffSetting());
    // Bartenders who have just joined the list can serve guests already waiting.
    OrderBartender();
}

void BarManager::CloseRestaurant() {
    CloseQueue();
    PayAndFree(dancePositions);
    PayAndFree(positionsSetting);
    SendHome(BartenderList);
}

}  // namespace velliora
