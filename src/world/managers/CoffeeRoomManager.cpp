/*
 * Serves the coffee room through the queue and seats of DrinkRoomManager, adding its baristas. A
 * staff refresh also tries to serve whoever is waiting. At closing the queue goes first, then
 * seated guests pay, and the baristas leave last.
 */
#include "world/managers/CoffeeRoomManager.h"

#include "agents/staff/Barista.h"
#include "engine/scene/Scripting.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

REGISTER_BEHAVIOUR(CoffeeRoomManager);

void CoffeeRoomManager::OnCreate() {
    DrinkRoomManager::OnCreate();
    instance = this;
    AllRoomManager::instance->_CoffeeManagers = this;
}

bool CoffeeRoomManager::StartDrink(Customer& customer) {
    Barista* barista = FirstReady(BaristaList);
    if (barista) barista->MakeCoffee(customer);
    return barista != nullptr;
}

void CoffeeRoomManager::UpdateStaffList() {
    RefreshWorkers(BaristaList, *roomController->GetStaffSetting());
    OrderBarista();
}

void CoffeeRoomManager::CloseRestaurant() {
    CloseQueue();
    PayAndFree(positionsSetting);
    SendHome(BaristaList);
}

}  // namespace velliora
