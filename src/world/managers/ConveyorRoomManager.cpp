/*
 * Seats guests at the belt, creates its dishes and charges each customer. GetRandomFoodID and
 * CreatFood work together through an index into foodlist, which Bind fills. Seats are claimed from
 * positionsSetting, and closing goes through those still taken.
 */
#include "world/managers/ConveyorRoomManager.h"

#include "agents/customer/Customer.h"
#include "agents/staff/BaseStaff.h"
#include "engine/scene/Scripting.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"

namespace velliora {

REGISTER_BEHAVIOUR(ConveyorRoomManager);

void ConveyorRoomManager::Bind(FieldReader& field) {
    field.Required("foodlist", foodlist);
    // GetRandomFoodID draws an index into this list, and an empty list has no valid one.
    if (foodlist.empty()) field.Source().Fail("the belt needs at least one dish");
}

void ConveyorRoomManager::OnCreate() {
    instance = this;
    roomController = node->Get<IRoomController>();
    AllRoomManager::instance->_ConveyorRoomManager = this;
}

std::shared_ptr<ConveyorPosition> ConveyorRoomManager::GetPostionEmpty(Customer& customer) {
    return positionsSetting.ClaimRandom(customer);
}

std::shared_ptr<ConveyorPosition> ConveyorRoomManager::ReplaceByNearestPostionEmpty(Customer& customer) {
    return positionsSetting.ClaimNearest(customer);
}

float ConveyorRoomManager::GetTimeService() const {
    return roomController->GetTimeServiceCurrent();
}

void ConveyorRoomManager::Payment(ICustomer& customer) {
    const float money = roomController->GetTotalMoneyEarn() * GameManager::instance->GetTotalIncomeRate();
    // With 10 earned, an income rate of 2 and a VIP rate of 1.5, the customer pays 30.
    TakePayment(money * customer.GetVipRate(), customer.node);
}

int ConveyorRoomManager::GetRandomFoodID() const {
    return Random::Range(0, static_cast<int>(foodlist.size()));
}

Node* ConveyorRoomManager::CreatFood(int id, Node* parent) const {
    // An id outside the list makes at() throw instead of reading past the end.
    return CreateDish(foodlist.at(id), parent);
}

void ConveyorRoomManager::UpdateStaffList() {
    // A room without a staff setting is accepted here and leaves chefList unchanged.
    if (const BaseStaffSetting* setting = roomController->GetStaffSetting()) RefreshWorkers(chefList, *setting);
}

void ConveyorRoomManager::CloseRestaurant() {
    for (const auto& seat : positionsSetting.Taken()) {
        // Payment needs the seat's customer, so it comes before the seat is told to stop.
        Payment(*seat->customer);
        seat->OnStopUseFood();
    }
    SendHome(chefList);
}

}  // namespace velliora
