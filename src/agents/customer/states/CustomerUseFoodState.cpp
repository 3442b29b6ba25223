/*
 * Runs a table meal in two strands that meet in the guest's fields. Execute moves the guest from
 * walking to sitting to eating, while a routine started by Sit chooses the dish, calls the waiter
 * and sets timeUseFood. Eating begins once IsStartUseFood is raised from outside this state.
 * LeaveTable undoes the seating on the ways out through payment, a lost seat or a refused order,
 * and it must run before the change of state, since Exit clears tablePositionTarget.
 */
#include "agents/customer/states/CustomerUseFoodState.h"

#include "agents/Chance.h"
#include "agents/Surroundings.h"
#include "agents/customer/Customer.h"
#include "agents/staff/BaseStaffSetting.h"
#include "agents/staff/Chef.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"
#include "progression/research/ResearchManager.h"
#include "progression/tutorials/Tutorials.h"
#include "world/CameraMove.h"
#include "world/director/GameManager.h"
#include "world/director/Screen.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/ChefManager.h"
#include "world/managers/TableManager.h"
#include "world/managers/VIPRoom.h"
#include "world/managers/VipRoomManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

/// How often, and how many times, a guest looks whether its dish has been researched after all.
constexpr float kMenuCheckSeconds = 2;
constexpr int kMenuChecks = 4;
constexpr float kStoryMealSeconds = 5;
constexpr int kPleasedPercent = 50;

// The dish may be null: it is still recorded and passed to ShowOrder, but the seat's food id is
// left as it was.
void Order(Customer& customer, const Research* dish) {
    customer.foodOrder = dish;
    customer.ShowOrder(dish);
    if (dish) customer.tablePositionTarget->SetFoodID(static_cast<int>(dish->researchName));
}

void LeaveTable(Customer& customer) {
    // Matches the increase in Sit. A guest who loses the seat on the way there was never counted,
    // so nothing is taken off.
    if (customer.IsOnTable) TableManager::instance->MinusCountCustomer();
    const auto& seat = customer.tablePositionTarget;
    if (seat && seat->outTransform) customer.lastPosInNavmesh = seat->outTransform->WorldPosition();
    customer.StandUp();
    customer.FreeSeat();
}

bool IsFirstChefFree() {
    // An empty list or a null first entry counts as not free, so the story keeps waiting for a
    // chef.
    const auto& chefs = AllRoomManager::instance->_ChefManagers->ChefList;
    return !chefs.empty() && chefs.front() && chefs.front()->isFree;
}

void FollowFirstWaiter() {
    // SmallTablesRoom must hold at least one room. With no waiters listed, the camera keeps its
    // present target.
    const BaseStaffSetting* waiters = GameManager::instance->SmallTablesRoom.front()->GetStaffSetting();
    if (waiters && !waiters->listStaffTrans.empty()) {
        CameraMove::instance->SetTargetFollow(waiters->listStaffTrans.front());
    }
}

}  // namespace

void CustomerUseFoodState::Enter(Customer& customer) {
    // Reads the flag and clears it in one step, so a later visit to this state begins with a walk
    // again.
    const bool startsSeated = std::exchange(customer.IsUseFoodStateOnInit, false);
    isStartUseFood = false;
    isOnVIPRoom = customer.HasVipSeatWaiting();
    customer.IsOnTable = false;
    customer.IsStartUseFood = false;
    customer.HoldSeat(isOnVIPRoom ? VipRoomManager::instance->GetTablePosition(customer)
                                  : TableManager::instance->GetTablePosition(customer));
    const auto& seat = customer.tablePositionTarget;
    if (!seat) return customer.ChangeState(customer.customerOutRestaurant);
    if (!startsSeated) return customer.WalkTo(seat->Spot());

    Sit(customer);
    // There was no walk to this seat, so the guest's last floor position is taken from the seat's
    // exit point.
    customer.lastPosInNavmesh = seat->outTransform->WorldPosition();
}

void CustomerUseFoodState::Execute(Customer& customer) {
    if (!customer.ResolveSeat()) {
        LeaveTable(customer);
        customer.ChangeState(customer.customerOutRestaurant);
    } else if (!customer.IsOnTable) {
        if (customer.IsFinishMoveOnNavemesh()) Sit(customer);
    } else if (customer.IsStartUseFood) {
        Eat(customer);
    }
}

// The seat itself stays claimed: at closing time the table still has to be paid for it.
void CustomerUseFoodState::Exit(Customer& customer) {
    // Ends an order still waiting on its timer or condition, which would otherwise go on to act on
    // a guest who has left this state.
    ordering.Stop();
    customer.tablePositionTarget = nullptr;
}

void CustomerUseFoodState::Sit(Customer& customer) {
    ++TableManager::instance->CountCustomer;
    customer.IsOnTable = true;
    customer.SitOn(*customer.tablePositionTarget->chairTransform);
    ordering = customer.Start(IsStoryRunning() ? OrderStoryFood(customer) : OrderFood(customer));
    customer.Start(customer.IShowEmojiFood());
}

Routine CustomerUseFoodState::OrderFood(Customer& customer) {
    Order(customer, Recipes().GetRandomFood());
    // Looks at 0, 2, 4 and 6 seconds, with the last look after the loop at 8. A dish researched at
    // 3 seconds is noticed at 4, and the order goes ahead.
    for (int check = 0; check < kMenuChecks && !Customer::IsResearched(customer.foodOrder); ++check) {
        co_await Seconds(kMenuCheckSeconds);
    }
    // The table may have changed during the waits, so the seat is looked up afresh.
    const auto seat = customer.ResolveSeat();
    if (!seat || !Customer::IsResearched(customer.foodOrder)) {
        LeaveTable(customer);
        customer.ShowAngryEmoji();
        customer.ChangeState(customer.customerOutRestaurant);
        co_return;
    }
    customer.CallWaiterToSeat();
    const VIPRoom* vipRoom = isOnVIPRoom ? VipRoomManager::instance->GetVipRoom(customer.OwnerRoomID) : nullptr;
    // A VIP guest whose room isn't found gets the ordinary table's service time. A service time of
    // 6 and a dish time of 4 make a meal of 10 seconds.
    const float service =
        vipRoom ? vipRoom->GetTimeServiceOnTable() : TableManager::instance->GetTimeServiceOnTable(*seat);
    customer.timeUseFood = service + customer.foodOrder->time;
}

// Each wait holds the story until the player or staff have caught up: first the kitchen
// introduction, then a free chef, then the food on the table. The camera follows the waiter in
// between and ends on the guest.
Routine CustomerUseFoodState::OrderStoryFood(Customer& customer) {
    Tutorials::instance->IsReadyShowTutHireStaff = true;
    co_await Until([] { return Tutorials::instance->IsFinishIntroKitchen; });
    Order(customer, Recipes().GetTutorialFood());
    customer.timeUseFood = kStoryMealSeconds;
    customer.CallWaiterToSeat();
    co_await Until([] { return IsFirstChefFree(); });
    FollowFirstWaiter();
    co_await Until([&] { return customer.IsStartUseFood; });
    CameraMove::instance->SetTargetFollow(customer.node);
}

void CustomerUseFoodState::Eat(Customer& customer) {
    // True only on the first frame of eating, so the emoji routine starts once and the order is
    // hidden once.
    if (!std::exchange(isStartUseFood, true)) {
        customer.Start(customer.IShowEmojiFood());
        customer.HideOrder();
    }
    if (!customer.SpendTime(customer.timeUseFood)) return;

    if (IsStoryRunning()) Tutorials::instance->IsRunStory = false;
    // Payment needs the seat, so it comes before LeaveTable frees it.
    TableManager::instance->PaymentTable(*customer.tablePositionTarget);
    if (Chance(kPleasedPercent)) customer.ShowFunnyEmoji();
    LeaveTable(customer);
    customer.GoOnAfter(Customer::Stop::Meal);
}

}  // namespace velliora
