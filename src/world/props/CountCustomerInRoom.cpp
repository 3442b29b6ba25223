/*
 * Asks the chosen room's manager for its fill rate on each Step and writes it on the sign. A rate
 * that comes back empty hides both the mesh and the text.
 */
#include "world/props/CountCustomerInRoom.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Text.h"
#include "world/managers/BarManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/managers/TableManager.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

REGISTER_BEHAVIOUR(CountCustomerInRoom);

namespace {

/// Empty for a room that is not built.
std::string FillRate(const DrinkRoomManager* manager) {
    // The manager is tested first because the room is reached through it.
    return manager && manager->roomController->IsUnlocked() ? manager->GetFillRateCustomer() : "";
}

std::string FillRate(RoomCheck room) {
    if (room == RoomCheck::BAR) return FillRate(BarManager::instance.Get());
    if (room == RoomCheck::COFFEE) return FillRate(CoffeeRoomManager::instance.Get());
    // The dining room is not tested for being unlocked; it needs only its manager.
    return TableManager::instance ? TableManager::instance->GetFillRateCustomer() : "";
}

}  // namespace

void CountCustomerInRoom::Bind(FieldReader& field) {
    field("mesh", mesh);
    field("text", text);
    field("roomID", roomID);
}

void CountCustomerInRoom::Step() {
    const std::string rate = FillRate(roomID);
    // Set on each Step, so the sign appears without further notice once its room is unlocked.
    mesh->SetActive(!rate.empty());
    text->node->SetActive(!rate.empty());
    text->SetText(rate);
}

}  // namespace velliora
