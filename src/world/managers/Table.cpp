/*
 * Brings a dining table into the restaurant once its room is unlocked. OnUnlockCallback prepares
 * the seats and starts Register, which adds the table to TableManager; from then on guests can
 * claim its seats there. On closing, the table passes its taken seats back to TableManager for
 * payment.
 */
#include "world/managers/Table.h"

#include <algorithm>

#include "agents/ICustomer.h"
#include "engine/scene/Scripting.h"
#include "event/characters/SpecialCharManager.h"
#include "world/managers/TableManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(Table);

void Table::Bind(FieldReader& field) {
    tablePositions.Bind(field, "tablePositions");
}

void Table::OnUnlockCallback() {
    roomController = node->Get<IRoomController>();
    // The seats get their room and group before Register makes them available to guests.
    for (const auto& seat : tablePositions) seat->Reset(roomController->GetRoomID(), roomController->GetGroupID());
    Start(Register());
}

Routine Table::Register() {
    // The room can unlock before TableManager::OnCreate has set the instance.
    co_await Until([] { return TableManager::instance.Get() != nullptr; });
    TableManager::instance->AddTable(*this);
    Log::Info("Register Table _Where_ {}", node->name);

    // The special characters are placed in the scene's first frame, and only those present are told.
    co_await NextFrame();
    if (SpecialCharManager::instance) SpecialCharManager::instance->SetTable(*this);
}

void Table::CloseRestaurant() {
    for (const auto& seat : tablePositions.Taken()) {
        // PaymentTable needs the seat's customer, so the guest pays before the seat is told to
        // stop.
        TableManager::instance->PaymentTable(*seat);
        seat->OnStopUseFood();
    }
}

bool Table::HasCustomer() const {
    return std::ranges::any_of(tablePositions,
                               [](const auto& seat) { return seat->customer && seat->customer->GetIsOnTable(); });
}

bool Table::IsContainerTablePosition(const TablePosition& seat) const {
    // Compares addresses, so only this table's own seat object matches, not an equal copy.
    return std::ranges::any_of(tablePositions, [&](const auto& own) { return own.get() == &seat; });
}

}  // namespace velliora
