/*
 * Pools the VIP seats of all open rooms and charges famous guests. VIPRoom::Register fills both
 * the room list and the pool. Guests claim from the pool without regard to the room, and
 * GetVipRoom later finds the room, and so the price, from an id.
 */
#include "world/managers/VipRoomManager.h"

#include "agents/famous/FamousCustomer.h"
#include "engine/scene/Scripting.h"
#include "progression/cards/CardManager.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"
#include "world/managers/VIPRoom.h"

namespace velliora {

REGISTER_BEHAVIOUR(VipRoomManager);

namespace {

constexpr int kSeatsKeptForFamousGuests = 3;
constexpr float kFamousGuestFactor = 1.5f;

}  // namespace

void VipRoomManager::OnCreate() {
    instance = this;
    AllRoomManager::instance->RegistrVipRoomManager(*this);
}

void VipRoomManager::RegistryVipRoom(VIPRoom& room) {
    _VipRooms.push_back(&room);
}

VIPRoom* VipRoomManager::GetVipRoom(RoomID roomID) const {
    for (VIPRoom* room : _VipRooms) {
        if (room->roomController->GetRoomID() == roomID) return room;
    }
    return nullptr;
}

std::shared_ptr<TablePosition> VipRoomManager::GetTablePosition(ICustomer& customer) {
    return tablePositions.ClaimRandom(customer);
}

std::shared_ptr<TablePosition> VipRoomManager::ReplaceByNearestTablePosition(ICustomer& customer) {
    // Checked first so that a guest who still has a seat does not claim a second one.
    const auto held = tablePositions.HeldBy(customer);
    return held ? held : tablePositions.ClaimNearest(customer);
}

bool VipRoomManager::IsAvaibleForNonKOL() const {
    // The comparison is strict: with four seats free an ordinary VIP may come in, with three it
    // may not.
    return tablePositions.Free().Count() > kSeatsKeptForFamousGuests;
}

void VipRoomManager::PaymentTable(FamousCustomer& customer) {
    const VIPRoom* room = GetVipRoom(customer.OwnerRoomID);
    if (!room) return;
    const GameManager& game = *GameManager::instance;
    const float money = game.cardManager->GetDeliciousFoodRate() * room->GetTotalMoneyEarn();
    // A fixed factor stands where other payments use the guest's VIP rate, and cleanliness plays
    // no part. Earnings of 100, food rate 1.2 and income rate 2 give 120 * (2 * 1.5) = 360.
    TakePayment(money * (game.GetTotalIncomeRate() * kFamousGuestFactor), customer.node);
}

void VipRoomManager::CloseRestaurant() {
    for (const auto& seat : tablePositions.Taken()) seat->OnStopUseFood();
}

}  // namespace velliora
