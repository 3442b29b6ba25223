/*
 * Runs one drink from order to payment as a coroutine, while subclasses decide how it is handed
 * over and where the next order comes from. MakeDrink marks the worker busy, and Mix frees it
 * after the drink and a short pause.
 */
#include "agents/staff/DrinkMaker.h"

#include "agents/TimeFill.h"
#include "agents/customer/Customer.h"
#include "engine/time/Routine.h"
#include "world/director/GameManager.h"
#include "world/managers/Service.h"

namespace velliora {
namespace {

constexpr float kDrinkSeconds = 3;
constexpr float kBreatherSeconds = 0.5f;

}  // namespace

void DrinkMaker::MakeDrink(Customer& customer) {
    customerOrder = &customer;
    isFree = false;
    float seconds = kDrinkSeconds;
    CalculateWorkEfficiencyBySkin(seconds);
    Start(Mix(seconds));
}

Routine DrinkMaker::Mix(float timeMakingFood) {
    timeIndicator->InitTime(timeMakingFood);
    SetWorking("IsWork", true);
    co_await Seconds(timeMakingFood);

    SetWorking("IsWork", false);
    timeIndicator->Hide();
    // Tested after the wait, as the order may no longer have a customer; the worker is then freed
    // without payment.
    if (customerOrder) {
        PaymentDrinkOrder();
        HandOver(*customerOrder);
    }
    co_await Seconds(kBreatherSeconds);

    // Set before asking, so that a new order's false is not overwritten.
    isFree = true;
    AskForNextOrder();
}

void DrinkMaker::PaymentDrinkOrder() {
    DropReputation();
    // A drink worth 10 at an income rate of 2 gives 20 before the skin's bonus.
    float drinkValue = customerOrder->GetDrinkFoodValue() * GameManager::instance->GetTotalIncomeRate();
    CalculateSkinBuffIncome(drinkValue);
    TakePayment(drinkValue);
}

// Guests may have sat down while it was walking back in, and nothing else would call for their drinks.
void DrinkMaker::OnIdleStart() {
    BaseStaff::OnIdleStart();
    AskForNextOrder();
}

void DrinkMaker::ForceOutRestaurant(bool isImmediately) {
    BaseStaff::ForceOutRestaurant(isImmediately);
    SetWorking("IsWork", false);
}

}  // namespace velliora
