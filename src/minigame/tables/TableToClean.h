#pragma once

#include <vector>

#include "minigame/Stock.h"
#include "minigame/dishes/DishGiver.h"

namespace velliora {
class Animator;
class Text;
}  // namespace velliora

namespace velliora::minigame {

class Dish;
class MinigameCustomer;

/// A table, bought by standing at it. Once all its seats are taken it turns out dirty dishes, each with its money,
/// and takes no new customers until the runner has cleared them.
class TableToClean : public DishGiver {
public:
    /// A price of 0 opens it.
    void Setup(float newPrice);
    void LoadUnlockTable();

    void StopBeingClean() { ForgetRunner(); }
    /// The runner offers a ready dish; a table that serves itself refuses it.
    bool GettingServe(Dish* dish);

    bool IsThisSitFree() const;
    /// Hands out the next seat.
    Node* GetFreeSit();
    void CustomerToTable(MinigameCustomer* customer);
    /// Whether somebody sits on every seat.
    bool IsHasCustomer() const { return customers.size() == sitPositions.size(); }
    /// Sends the customers away.
    void FreeSit();

    void Bind(FieldReader& field) override;
    void Step() override;

    bool unlocked = false;
    bool autoServe = true;  ///< Its customers eat without being served.
    float price = 200;      ///< What is still to pay.
    std::vector<Ref<Dish>> servedDish;
    std::vector<Ref<Dish>> dishesToClean;

private:
    void Purchase();
    void GiveDish();
    void Eat();
    void WaitToBeServed();
    void ProduceOwnDish();
    void FinishServedDish();
    void PlaceServedFood();
    void AddMoneyCube();
    void ShowPrice();
    void ShowCounts();

    Ref<Animator> animator;
    Ref<Node> lockedTable, unlockedTable;

    int servedDishCount = 0;   ///< In this seating.
    int dirtyDishCounter = 0;  ///< In this seating.
    int maxDishOnTable = 5;
    float eatingCoolDown = 0, eatingCounter = 0;
    std::vector<Ref<Node>> useFoodPositions, dishesPositions;
    Ref<Node> usedDishPosition;
    Ref<Text> servingDishTxt, toCleanDishTxt;

    Stock<Node> moneyCubes;
    Ref<Node> moneyContainer;

    float purchaseCoolDown = 0.01f, purchaseCounter = 0;
    float deltaPrice = 1;
    Ref<Text> priceTxt;

    std::vector<Ref<Node>> sitPositions;
    int takenSit = 0;
    std::vector<Ref<MinigameCustomer>> customers;
    float waitingServeCoolDown = 0, waitingServeCounter = 0;
};

}  // namespace velliora::minigame
