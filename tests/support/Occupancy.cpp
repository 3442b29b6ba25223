/*
 * Reads the world's managers to tell which places are taken, by whom, and what else is still in
 * use. Both public functions go through `ForEachSeatList`, so a new kind of seat added there
 * reaches them both. Sinks, queues and head counts are not seat lists, and `WhatIsHeld` checks
 * them by itself. Nothing is changed, but the managers must exist, since their pointers are
 * followed unchecked, save for the conveyor room's.
 */
#include "support/Occupancy.h"

#include "agents/customer/Customer.h"
#include "agents/staff/Chef.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/BarManager.h"
#include "world/managers/ChefManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/managers/Table.h"
#include "world/managers/TableManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/managers/WCManager.h"
#include "world/managers/WaiterManager.h"

namespace velliora {
namespace {

// Calls `visit` with a name and a seat list, once for each list. The visitor has to be generic, as
// the lists need not share a type; both callers rely only on `Taken()`.
void ForEachSeatList(auto visit) {
    const AllRoomManager& all = *AllRoomManager::instance;
    visit("desk", all._LobbyManager->lobbyPositions);
    visit("VIP seat", all._VipRoomsManager->tablePositions);
    visit("bar seat", all._BarManagers->positionsSetting);
    visit("dance spot", all._BarManagers->dancePositions);
    visit("coffee seat", all._CoffeeManagers->positionsSetting);
    // The one room that may be absent here; without it there is no list to visit.
    if (all._ConveyorRoomManager) visit("conveyor seat", all._ConveyorRoomManager->positionsSetting);
    for (const Table* table : all._TableManager->tables) visit("table seat", table->tablePositions);
    for (const WCManager* restroom : all._RestroomManagers) visit("stall", restroom->wcPositionsSetting);
}

}  // namespace

std::vector<const ICustomer*> PlaceHolders() {
    std::vector<const ICustomer*> holders;
    ForEachSeatList([&](const char*, const auto& seats) {
        for (const auto& seat : seats.Taken()) holders.push_back(seat->customer.Get());
    });
    return holders;
}

std::vector<std::string> WhatIsHeld() {
    const AllRoomManager& all = *AllRoomManager::instance;
    std::vector<std::string> held;
    const auto note = [&](const char* name, bool isHeld) {
        if (isHeld) held.emplace_back(name);
    };
    // One entry for each list, not for each seat: three taken seats at one table give a single
    // "table seat", while taken seats at two tables give it twice.
    ForEachSeatList([&](const char* name, const auto& seats) { note(name, !seats.Taken().empty()); });
    // A sink is held by a chef, not a customer, so `PlaceHolders` does not include it.
    for (const auto& sink : all._ChefManagers->sinkNodes) note("sink", sink->chef.Get() != nullptr);

    note("lobby queue", !all._LobbyManager->customersInQueue.empty());
    note("kitchen queue", !all._ChefManagers->WaiterQueue.empty());
    note("bar queue", !all._BarManagers->CustomerQueue.empty());
    note("coffee queue", !all._CoffeeManagers->CustomerQueue.empty());
    for (const WaiterManager* team : all._WaiterManagers) note("waiter queue", !team->tablePositionsNeedWaiter.empty());

    // The counts are kept apart from the seat lists, so they are checked even when each seat is
    // free. Any value but zero is reported.
    note("dining count", all._TableManager->CountCustomer != 0);
    note("bar count", all._BarManagers->CountCustomer != 0);
    note("coffee count", all._CoffeeManagers->CountCustomer != 0);
    return held;
}

}  // namespace velliora
