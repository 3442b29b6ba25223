/*
 * Runs a table from purchase to clearing. While it is locked, a runner nearby pays for it in small
 * steps; once open, the same runner is handed its dirty dishes instead. Eating starts when every
 * seat is filled, and each dish eaten leaves a dirty dish and a money cube. When a seating has
 * used up its dishes, FreeSit sends the customers off, but the dirty dishes stay and keep the
 * table closed to new ones.
 */
#include "minigame/tables/TableToClean.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Text.h"
#include "minigame/CountDown.h"
#include "minigame/DishRunner.h"
#include "minigame/SimulationManager.h"
#include "minigame/customers/MinigameCustomer.h"
#include "minigame/dishes/Dish.h"
#include "minigame/dishes/DishesPool.h"
#include "minigame/screens/MinigameUI.h"

namespace velliora::minigame {
namespace {

constexpr float kPurchaseSteps = 60;
constexpr int kFoodPlaces = 2;
constexpr float kDropStep = 0.1f;  // how far above the one before it a new dish appears
constexpr int kCubesInRow = 5;
constexpr float kCubeWidth = 0.55f, kCubeHeight = 0.15f;

void Put(Dish& dish, Node* place, bool eaten = false) {
    dish.MoveToDestination(place, Dish::kHopSeconds, Dish::kTightStep, eaten);
}

}  // namespace

REGISTER_BEHAVIOUR(TableToClean);

void TableToClean::Bind(FieldReader& field) {
    DishGiver::Bind(field);
    field("animator", animator);
    field("lockedTable", lockedTable);
    field("unlockedTable", unlockedTable);
    field("autoServe", autoServe);
    field("eatingCoolDown", eatingCoolDown);
    field("useFoodPositions", useFoodPositions);
    field("dishesPositions", dishesPositions);
    field("usedDishPosition", usedDishPosition);
    field("maxDishOnTable", maxDishOnTable);
    field("servingDishTxt", servingDishTxt);
    field("toCleanDishTxt", toCleanDishTxt);
    field.Required("moneyCube", moneyCubes.templateName);
    field("moneyContainer", moneyContainer);
    field("purchaseCoolDown", purchaseCoolDown);
    field("priceTxt", priceTxt);
    field("sitPositions", sitPositions);
    field("waitingServeCoolDown", waitingServeCoolDown);

    // ProduceOwnDish divides maxDishOnTable by the number of places, and this keeps the result at
    // 1 or more.
    if (dishesPositions.empty() || std::ssize(dishesPositions) > maxDishOnTable) {
        field.Source().Fail("a table needs from one to maxDishOnTable dishesPositions");
    }
    if (useFoodPositions.size() != kFoodPlaces || sitPositions.size() < kFoodPlaces) {
        field.Source().Fail("a table needs two useFoodPositions and at least two seats");
    }
}

void TableToClean::Step() {
    if (unlocked) {
        if (playerNearby) GiveDish();
        if (IsHasCustomer()) Eat();
    } else {
        Purchase();
    }
    WaitToBeServed();
}

void TableToClean::Setup(float newPrice) {
    if (newPrice == 0) return LoadUnlockTable();
    price = newPrice;
    // A price of 300 is paid off 5 at a time.
    deltaPrice = newPrice / kPurchaseSteps;
    ShowPrice();
}

void TableToClean::Purchase() {
    if (!CountDown(purchaseCounter) || !KeepRunner()) return;
    purchaseCounter = purchaseCoolDown;
    // The steps do not add up exactly, so the last pays only what remains.
    const float payment = std::min(deltaPrice, price);
    // When the balance cannot cover a step, the runner is forgotten and has to be announced again
    // to go on paying. What was paid so far still counts.
    if (!SimulationManager::Instance->SubProperty(payment)) return ForgetRunner();
    price -= payment;
    ShowPrice();
    if (price <= 0) LoadUnlockTable();
}

void TableToClean::LoadUnlockTable() {
    lockedTable->SetActive(false);
    unlockedTable->SetActive(true);
    unlocked = true;
    SimulationManager::Instance->UnlockNewTable();
    animator->SetBool("Built", true);
}

bool TableToClean::IsThisSitFree() const {
    return unlocked && dishesToClean.empty() && takenSit < std::ssize(sitPositions);
}

Node* TableToClean::GetFreeSit() {
    // The seat is taken from this moment, though its customer joins the list only in
    // CustomerToTable. Ask IsThisSitFree first, as at() throws when no seat is left.
    return sitPositions.at(takenSit++);
}

void TableToClean::CustomerToTable(MinigameCustomer* customer) {
    eatingCounter = eatingCoolDown;
    customers.push_back(customer);
    servedDishCount = 0;
    waitingServeCounter = waitingServeCoolDown;
}

void TableToClean::WaitToBeServed() {
    // The wait runs only while the table is full and nothing has been served in this seating; the
    // first dish ends it.
    if (autoServe || !IsHasCustomer() || servedDishCount > 0 || !CountDown(waitingServeCounter)) return;
    waitingServeCounter = waitingServeCoolDown;
    FreeSit();
}

void TableToClean::FreeSit() {
    takenSit = 0;
    eatingCounter = 0;
    dirtyDishCounter = 0;
    // Both lists are emptied before their loops run, so a call back into the table finds nobody
    // seated.
    for (MinigameCustomer* customer : std::exchange(customers, {})) customer->CustomerLeaving();
    for (Dish* dish : std::exchange(servedDish, {})) DishesPool::Instance->ReturnDish(dish);
    ShowCounts();
}

bool TableToClean::GettingServe(Dish* dish) {
    if (autoServe) return false;
    Put(*dish, dishesPositions.back());
    eatingCounter = eatingCoolDown;
    servedDish.push_back(dish);
    ShowCounts();
    // This counts every dish of the seating, including those already eaten. The first two go
    // straight to the food places, while later ones wait at the last dish place until Eat moves
    // them up.
    if (++servedDishCount > kFoodPlaces) return true;

    PlaceServedFood();
    for (int i = 0; i < servedDishCount && i < std::ssize(customers); ++i) customers[i]->OnEnableEat();
    return true;
}

void TableToClean::PlaceServedFood() {
    const int count = static_cast<int>(servedDish.size());
    // Lays out the newest two dishes. With three, the third goes to place 1 and the second to
    // place 0; once the third is eaten, the second stays at 0 and the first takes 1.
    for (int n = count; n > std::max(count - kFoodPlaces, 0); --n) {
        Put(*servedDish[n - 1], useFoodPositions[n % kFoodPlaces]);
    }
}

void TableToClean::Eat() {
    if ((!autoServe && servedDish.empty()) || !CountDown(eatingCounter)) return;
    // The cooldown is not restarted here, so a full table does not begin a new wait.
    if (autoServe && std::ssize(dishesToClean) >= maxDishOnTable) return;

    eatingCounter = eatingCoolDown;
    autoServe ? ProduceOwnDish() : FinishServedDish();
    ShowCounts();
    AddMoneyCube();
    PlaceServedFood();
    const bool hasFood = autoServe || !servedDish.empty();
    for (MinigameCustomer* customer : customers) hasFood ? customer->OnEnableEat() : customer->OnDisableEat();
    // Counts the dishes eaten in this seating, not those still on the table, since the runner may
    // have taken some. It comes last because FreeSit empties the customer list used above.
    if (++dirtyDishCounter >= maxDishOnTable) FreeSit();
}

void TableToClean::ProduceOwnDish() {
    const int index = static_cast<int>(dishesToClean.size());
    const int places = static_cast<int>(dishesPositions.size());
    // With 5 dishes and 2 places each place gets 2: dishes 0 and 1 go to the first, 2 and 3 to the
    // second, and the cap sends dish 4 there too.
    const int perPlace = maxDishOnTable / places;
    Node* place = dishesPositions[std::min(index / perPlace, places - 1)];

    Dish* dish = DishesPool::Instance->TakeDish();
    dishesToClean.push_back(dish);
    dish->node->SetWorldPosition(place->WorldPosition() + kUp * kDropStep * static_cast<float>(index % perPlace));
    Put(*dish, place);
}

void TableToClean::FinishServedDish() {
    Put(*servedDish.back(), usedDishPosition, true);
    dishesToClean.push_back(servedDish.back());
    servedDish.pop_back();
}

void TableToClean::GiveDish() {
    // The cooldown has already restarted when the runner is asked, so a refused dish stays here
    // and is offered again only after a full wait.
    if (!IsTimeToGive(!dishesToClean.empty()) || !runner->TakeDirtyDish(dishesToClean.back())) return;
    dishesToClean.pop_back();
    ShowCounts();
    if (moneyCubes.Active().empty()) return;
    moneyCubes.Return(moneyCubes.Active().back(), moneyContainer);
    MinigameUI::Instance->CallFlyingMoney();
}

void TableToClean::AddMoneyCube() {
    const int shown = static_cast<int>(moneyCubes.Active().size());
    // Fills rows of five from the bottom, centred on the container: with 7 cubes shown, the next
    // gets column 7 % 5 - 2 = 0 and row 7 / 5 + 1 = 2, an offset of 0 across and 0.3 up.
    const Vec3 cell(shown % kCubesInRow - kCubesInRow / 2, shown / kCubesInRow + 1, 0);
    const Vec3 offset = cell * Vec3(kCubeWidth, kCubeHeight, 0);
    moneyCubes.Take(moneyContainer)->SetWorldPosition(moneyContainer->WorldPosition() + offset);
}

void TableToClean::ShowPrice() {
    priceTxt->SetText("$" + ToText(price));
}

void TableToClean::ShowCounts() {
    servingDishTxt->SetText(autoServe ? "" : ToText(static_cast<int>(servedDish.size())));
    toCleanDishTxt->SetText(ToText(static_cast<int>(dishesToClean.size())));
}

}  // namespace velliora::minigame
