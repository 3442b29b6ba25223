/*
 * Holds what the states of a guest's visit share: the orders, the time spent at a stop and the
 * choice of the next one. Step passes each unpaused frame to the state machine, and the current
 * state calls back into helpers such as SpendTime and GoOnAfter. InitCustomer comes before the
 * entry calls, because it clears the orders of the last visit. The drink calls from the staff set
 * a flag and start the ring, and the bar and coffee states act on that flag in their own Execute.
 */
#include "agents/customer/Customer.h"

#include "agents/Chance.h"
#include "agents/Surroundings.h"
#include "agents/TimeFill.h"
#include "agents/customer/RandomMeshCus.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scripting.h"
#include "progression/research/ResearchManager.h"
#include "ui/world/UIFoodOrderIcon.h"
#include "world/director/GameManager.h"
#include "world/managers/VipRoomManager.h"

namespace velliora {
namespace {

constexpr float kVipRate = 1.2f;
constexpr int kFirstMoodPercent = 30;
constexpr int kSecondMoodPercent = 20;
constexpr int kGoodMoodPercent = 30;

// Level 0 also stands for no order at all, so ValueOf and IsResearched accept null.
int LevelOf(const Research* order) {
    return order ? Recipes().GetLevelByName(order->researchName) : 0;
}

float ValueOf(const Research* order) {
    const int level = LevelOf(order);
    return level > 0 ? static_cast<float>(order->CalculateProfit(level)) : 0;
}

}  // namespace

REGISTER_BEHAVIOUR(Customer);

Customer::Customer() {
    m_StateMachine.SetCurrentState(customerToLobby);
}

void Customer::Bind(FieldReader& field) {
    Guest::Bind(field);
    field("maleBody", maleBody);
    field("femaleBody", femaleBody);
    field("timeIndicator", timeIndicator);
    field("vipIcon", vipIcon);
    field.Optional("ui_foodOrder", ui_foodOrder);
}

void Customer::Step() {
    if (!IsGamePaused()) m_StateMachine.Update();
}

void Customer::InitCustomer(bool isVip) {
    GameManager::instance->RegisterCustomerInRes(*this);
    ChooseBody();
    BeginVisit();
    isVIP = isVip;
    vipIcon->SetActive(isVip);
    foodOrder = nullptr;
    drinkOrder = nullptr;
    HideOrder();
    timeIndicator->Init();
}

void Customer::ChooseBody() {
    IsMale = Random::Range(0, 2) == 0;
    maleBody->SetActive(IsMale);
    femaleBody->SetActive(!IsMale);
    const Node& body = IsMale ? *maleBody : *femaleBody;
    body.Get<RandomMeshCus>()->RandomMesh();
    // The animator is looked up on the body just chosen, so this has to come before anything is
    // animated for the visit.
    m_Animator = body.Get<Animator>();
    m_Animator->Restart();
    Animate("IsMale", IsMale);
}

void Customer::UpdateMoveSpeed(float speedRate) {
    SetWalkingSpeed(m_MoveSpeed * speedRate);
}

void Customer::OnComeToRestaurant() {
    ChangeState(customerToLobby);
}

void Customer::OnNotComeToRestaurant() {
    ChangeState(customerDefault);
}

void Customer::OnCustomerUseFoodStateOnInit() {
    IsUseFoodStateOnInit = true;
    ChangeState(customerUseFood);
}

void Customer::ForceOutRestaurant() {
    // The director's list also holds guests who are back in the pool.
    if (!IsShown() || m_StateMachine.isInState(customerDefault)) return;
    // Routines stop first: one still waiting, such as the order at the desk, could otherwise
    // resume and send the guest on to a meal.
    StopRoutines();
    StandUp();
    OffEmojiIcon();
    ChangeState(customerDefault);
}

void Customer::OnStartUseFood() {
    // A dish that is set down again, on a replaced seat, does not start the meal over.
    if (IsStartUseFood) return;
    IsStartUseFood = true;
    // The meal is timed from the moment the dish arrives, in step with the ring, and not from
    // sitting down.
    deltaTime = 0;
    timeIndicator->InitTime(timeUseFood);
    Trigger("IsEat");
}

void Customer::OnReceiveCocktailFromBartender() {
    // A drink counts only for a guest who is in the bar state and has arrived; one that comes too
    // late must not start the ring at another stop.
    if (!m_StateMachine.isInState(customerToBar) || !isInBar) return;
    isUsingCooktail = true;
    StartDrinking(timeBar);
}

void Customer::OnReceiveCoffeeFromBarista() {
    if (!m_StateMachine.isInState(customerToCoffee) || !isInCoffee) return;
    isUsingCoffee = true;
    StartDrinking(timeCoffee);
}

void Customer::StartDrinking(float seconds) {
    timeIndicator->InitTime(seconds);
    Trigger("IsTalk");
}

float Customer::GetVipRate() const {
    return isVIP ? kVipRate : 1;
}

float Customer::GetOrderFoodValue() const {
    return ValueOf(foodOrder);
}

float Customer::GetDrinkFoodValue() const {
    return ValueOf(drinkOrder);
}

bool Customer::IsResearched(const Research* order) {
    return LevelOf(order) > 0;
}

// Relies on the order of the Stop values, since only stops later than the given one are tried.
// After Restroom, with no bar but a coffee room unlocked, the guest goes to customerToCoffee;
// after CoffeeRoom every test fails and it leaves.
void Customer::GoOnAfter(Stop stop) {
    const GameManager& director = *GameManager::instance;
    if (stop < Stop::Restroom && director.IsUnlockRestroom(OwnerGroupID)) return ChangeState(customerToWC);
    if (stop < Stop::Bar && director.IsUnlockBarRoom()) return ChangeState(customerToBar);
    if (stop < Stop::CoffeeRoom && director.IsUnlockCoffeeRoom()) return ChangeState(customerToCoffee);
    ChangeState(customerOutRestaurant);
}

bool Customer::HasVipSeatWaiting() const {
    return isVIP && VipRoomManager::instance && VipRoomManager::instance->IsAvaibleForNonKOL();
}

void Customer::ShowOrder(const Research* order) {
    if (!ui_foodOrder || !order) return;
    ui_foodOrder->ShowIcon(order->icon);
    ui_foodOrder->node->SetActive(true);
}

void Customer::HideOrder() {
    if (ui_foodOrder) ui_foodOrder->node->SetActive(false);
}

// Call it once a frame at most, as each call adds the whole frame. Whoever starts a stop has to
// zero deltaTime first.
bool Customer::SpendTime(float seconds) {
    deltaTime += Time::Delta();
    return deltaTime >= seconds;
}

void Customer::StandUp() {
    HideOrder();
    timeIndicator->Hide();
    ReturnToFloor();
}

// Rolls twice: at 30 percent after 0.5 to 2.5 seconds, and at 20 percent another 2 to 3 seconds
// later. About 56 guests in 100 show nothing (0.7 times 0.8), and a few show two moods.
Routine Customer::IShowEmojiFood() {
    const auto showMood = [this] { Chance(kGoodMoodPercent) ? ShowFunnyEmoji() : ShowSadEmoji(); };
    co_await Seconds(Random::Range(0.5f, 2.5f));
    if (Chance(kFirstMoodPercent)) showMood();
    co_await Seconds(Random::Range(2.0f, 3.0f));
    if (Chance(kSecondMoodPercent)) showMood();
}

}  // namespace velliora
