/*
 * Takes a guest through a meal at a conveyor position: Enter claims one and starts the walk, and
 * Execute sits the guest down, times the meal and collects the payment. Execute checks the chair
 * first on each call, as it can disappear under a walking or eating guest. With no position to be
 * had, at the start or later, the guest goes to customerOutRestaurant.
 */
#include "agents/customer/states/CustomerToConveyorState.h"

#include "agents/Chance.h"
#include "agents/customer/Customer.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/positions/Positions.h"
#include "world/rooms/IRoomController.h"

namespace velliora {
namespace {

/// For a room whose items leave it no service time.
constexpr float kFallbackMealSeconds = 5;
constexpr int kPleasedPercent = 50;

}  // namespace

void CustomerToConveyorState::Enter(Customer& customer) {
    ConveyorRoomManager& conveyor = *ConveyorRoomManager::instance;
    customer.IsOnTable = false;
    customer.IsStartUseFood = false;
    customer.OwnerGroupID = conveyor.roomController->GetGroupID();
    TablePositionTarget = conveyor.GetPostionEmpty(customer);
    if (!TablePositionTarget) return customer.ChangeState(customer.customerOutRestaurant);
    customer.WalkTo(TablePositionTarget->Spot());
}

void CustomerToConveyorState::Execute(Customer& customer) {
    if (!KeepSeat(customer)) {
        customer.StandUp();
        customer.ChangeState(customer.customerOutRestaurant);
    } else if (!customer.IsOnTable) {
        if (customer.IsFinishMoveOnNavemesh()) Sit(customer);
    } else if (customer.SpendTime(customer.timeUseFood)) {
        Finish(customer);
    }
}

void CustomerToConveyorState::Exit(Customer&) {
    TablePositionTarget = nullptr;
}

bool CustomerToConveyorState::KeepSeat(Customer& customer) {
    // Without its chairTransform a position can't be used, so the nearest empty one replaces it. A
    // guest already seated won't pass through Sit again, so the new position is told here that its
    // food is in use.
    if (TablePositionTarget->chairTransform) return true;
    TablePositionTarget = ConveyorRoomManager::instance->ReplaceByNearestPostionEmpty(customer);
    if (!TablePositionTarget) return false;
    customer.MoveToReplacement(*TablePositionTarget->chairTransform);
    if (customer.IsOnTable) TablePositionTarget->OnUseFood();
    return true;
}

void CustomerToConveyorState::Sit(Customer& customer) {
    customer.IsOnTable = true;
    customer.SitOn(*TablePositionTarget->chairTransform);
    const float seconds = ConveyorRoomManager::instance->GetTimeService();
    // A service time of 0 becomes 5 seconds, while 8 stays 8.
    customer.timeUseFood = seconds == 0 ? kFallbackMealSeconds : seconds;
    customer.Start(customer.IShowEmojiFood());
    TablePositionTarget->OnUseFood();
}

void CustomerToConveyorState::Finish(Customer& customer) {
    ConveyorRoomManager::instance->Payment(customer);
    if (Chance(kPleasedPercent)) customer.ShowFunnyEmoji();
    customer.StandUp();
    TablePositionTarget->OnStopUseFood();
    // Comes last, since a change of state leads to Exit, which clears TablePositionTarget.
    customer.GoOnAfter(Customer::Stop::Meal);
}

}  // namespace velliora
