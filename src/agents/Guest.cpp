/*
 * Keeps a guest's claim on a table seat, and the bubble that shows the mood. HoldSeat takes the
 * seat with its room and group, CallWaiterToSeat uses that group to find the waiters, and FreeSeat
 * gives the seat back. ResolveSeat stands between them, exchanging a seat whose chair is gone for
 * another in the middle of a visit.
 */
#include "agents/Guest.h"

#include "engine/scene/Template.h"
#include "ui/world/UIEmojiIcon.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/managers/WaiterManager.h"
#include "world/positions/Positions.h"

namespace velliora {

void Guest::Bind(FieldReader& field) {
    Person::Bind(field);
    field("emoji_Icon", emoji_Icon);
}

void Guest::BeginVisit() {
    // Only lets go of the pointer; telling the seat that its guest has left is the work of
    // FreeSeat.
    tablePositionTarget = nullptr;
    IsOnTable = false;
    IsStartUseFood = false;
    OnDisableSit();
    OnDisableMove();
    OffEmojiIcon();
    SetWalkingSpeed(m_MoveSpeed);
    SetNavigating(true);
}

void Guest::ShowFunnyEmoji() {
    emoji_Icon->ShowFunnyEmoji();
    emoji_Icon->node->SetActive(true);
}

void Guest::ShowSadEmoji() {
    emoji_Icon->ShowSadEmoji();
    emoji_Icon->node->SetActive(true);
}

void Guest::ShowAngryEmoji() {
    emoji_Icon->ShowAngryEmoji();
    emoji_Icon->node->SetActive(true);
}

void Guest::OffEmojiIcon() {
    emoji_Icon->node->SetActive(false);
}

void Guest::HoldSeat(std::shared_ptr<TablePosition> seat) {
    tablePositionTarget = std::move(seat);
    // Without a seat, the room and group of the last one stay as they are.
    if (!tablePositionTarget) return;
    OwnerRoomID = tablePositionTarget->OwnerRoomID;
    OwnerGroupID = tablePositionTarget->OwnerGroupID;
}

void Guest::CallWaiterToSeat() {
    if (WaiterManager* waiters = AllRoomManager::instance->GetWaiterManager(OwnerGroupID)) {
        waiters->AddTablePositionCallWaiter(tablePositionTarget);
    }
}

void Guest::FreeSeat() {
    // A seat that names another guest by now is left alone, so that its new holder is not cleared
    // from it.
    if (tablePositionTarget && tablePositionTarget->customer == this) tablePositionTarget->OnStopUseFood();
    tablePositionTarget = nullptr;
}

std::shared_ptr<TablePosition> Guest::ResolveSeat() {
    if (!tablePositionTarget || tablePositionTarget->chairTransform) return tablePositionTarget;

    // Read before HoldSeat overwrites the old seat, the only place that knows the order.
    const int dish = tablePositionTarget->CurrentFoodID;
    HoldSeat(VipRoomManager::instance->ReplaceByNearestTablePosition(*this));
    if (!tablePositionTarget) return nullptr;
    tablePositionTarget->SetFoodID(dish);
    MoveToReplacement(*tablePositionTarget->chairTransform);
    if (IsStartUseFood) tablePositionTarget->OnUseFood();
    return tablePositionTarget;
}

void Guest::MoveToReplacement(const Node& place) {
    if (IsNavigating()) {
        WalkTo(place.WorldPosition());
    } else {
        TakePlace(place);
    }
}

}  // namespace velliora
