/*
 * Runs a guest's stop at the bar, either dancing or seated with a drink. Enter reserves a place,
 * Execute waits for the arrival and then times the stay, and NextRoomWhenOutBar settles up and
 * picks the next stop. A seated guest does nothing until OnReceiveCocktailFromBartender sets
 * isUsingCooktail.
 */
#include "agents/customer/states/CustomerToBarState.h"

#include "agents/Chance.h"
#include "agents/Surroundings.h"
#include "agents/customer/Customer.h"
#include "engine/animation/Animator.h"
#include "progression/research/ResearchManager.h"
#include "world/managers/BarManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

constexpr int kDancerPercent = 50;
constexpr int kDances = 10;

}  // namespace

void CustomerToBarState::Enter(Customer& customer) {
    BarManager& bar = *BarManager::instance;
    Begin(customer);
    customer.isInBar = false;
    customer.isUsingCooktail = false;
    customer.timeBar = bar.GetTimeService();

    auto& place = customer.barPositionTarget;
    place = Chance(kDancerPercent) ? bar.GetDancePositionEmpty(customer) : nullptr;
    // Set before the fallback below, while a non-null place can only be a dance position;
    // afterwards it may be a seat.
    customer.isDancingInBar = place != nullptr;
    if (!place) place = bar.GetPostionEmpty(customer);
    // Return at once, because GoOnAfter has already put the guest in another state.
    if (!place) return customer.GoOnAfter(Customer::Stop::Bar);
    customer.WalkTo(place->Spot());
}

void CustomerToBarState::Execute(Customer& customer) {
    if (!KeepSeat(customer, *BarManager::instance, customer.barPositionTarget, "Bar")) {
        NextRoomWhenOutBar(customer);
    } else if (!customer.isInBar) {
        if (customer.IsFinishMoveOnNavemesh()) Arrive(customer);
    } else if (customer.isDancingInBar) {
        // Dancers have no drinkOrder, which IsLetDown would take for an unresearched drink, so
        // they go straight to Enjoy.
        if (!Enjoy(customer, customer.timeBar)) return;
        customer.ShowFunnyEmoji();
        NextRoomWhenOutBar(customer);
    } else if (customer.isUsingCooktail) {
        const bool isLetDown = IsLetDown(customer);
        if (isLetDown) customer.ShowAngryEmoji();
        if (isLetDown || Enjoy(customer, customer.timeBar)) NextRoomWhenOutBar(customer);
    }
}

void CustomerToBarState::Exit(Customer& customer) {
    // Ends the dance here, so that it does not carry on into the next state, whichever way the
    // guest leaves.
    customer.Animate("IsDance", false);
    customer.isDancingInBar = false;
    customer.barPositionTarget = nullptr;
}

void CustomerToBarState::Arrive(Customer& customer) {
    BarManager& bar = *BarManager::instance;
    ++bar.CountCustomer;
    customer.isInBar = true;
    if (!customer.isDancingInBar) {
        return SitAndOrder(customer, bar, *customer.barPositionTarget, Recipes().GetRandomDrink_Bar());
    }
    customer.OnDisableMove();
    customer.FaceLike(*customer.barPositionTarget->transform);
    customer.m_Animator->SetInteger("DanceType", Random::Range(0, kDances));
    customer.Animate("IsDance", true);
}

void CustomerToBarState::NextRoomWhenOutBar(Customer& customer) {
    BarManager& bar = *BarManager::instance;
    // Null when KeepSeat found no replacement, and then there is no place to pay at.
    if (customer.barPositionTarget) bar.Payment(*customer.barPositionTarget);
    bar.OutDancePosition(customer);
    Vacate(customer, bar, customer.isInBar);
    // Comes last, as the change of state leads to Exit, which clears the target used above.
    customer.GoOnAfter(Customer::Stop::Bar);
}

}  // namespace velliora
