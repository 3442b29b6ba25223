#pragma once

#include "agents/Guest.h"
#include "agents/customer/states/CustomerDefaultMoveState.h"
#include "agents/customer/states/CustomerOrderTableState.h"
#include "agents/customer/states/CustomerOutRestaurantState.h"
#include "agents/customer/states/CustomerToBarState.h"
#include "agents/customer/states/CustomerToCoffeeState.h"
#include "agents/customer/states/CustomerToConveyorState.h"
#include "agents/customer/states/CustomerToLobbyState.h"
#include "agents/customer/states/CustomerToWCState.h"
#include "agents/customer/states/CustomerUseFoodState.h"

namespace velliora {

class TimeFill;
class UIFoodOrderIcon;
struct LobbyPosition;
struct Position;
struct Research;
struct WCPosition;

/// An ordinary guest, from the street to the lobby, a meal, the restroom, the bar, the coffee room and out again.
/// Each leg is a state; this class holds what they share.
class Customer : public Guest {
public:
    /// The stops of a visit, in order.
    enum class Stop { Meal, Restroom, Bar, CoffeeRoom };

    Customer();

    // The director's side: ready it, then choose one of the three entries.
    void InitCustomer(bool isVip);
    void UpdateMoveSpeed(float speedRate);
    void OnComeToRestaurant();
    void OnNotComeToRestaurant();
    /// Starts the visit seated at a table.
    void OnCustomerUseFoodStateOnInit();
    /// Closing time: drops everything and walks off.
    void ForceOutRestaurant();

    // The staff's and the rooms' side.
    void OnStartUseFood() override;
    void OnReceiveCocktailFromBartender();
    void OnReceiveCoffeeFromBarista();
    float GetVipRate() const override;
    float GetOrderFoodValue() const override;
    float GetDrinkFoodValue() const;

    // The states' side.
    velliora::StateMachine<Customer>& StateMachine() { return m_StateMachine; }
    void ChangeState(State<Customer>& state) { m_StateMachine.ChangeState(state); }
    /// Heads for the first later stop that is built, or for the door.
    void GoOnAfter(Stop stop);
    bool HasVipSeatWaiting() const;
    /// Shows the order in a bubble.
    void ShowOrder(const Research* order);
    void HideOrder();
    static bool IsResearched(const Research* order);
    /// Counts this frame towards the time spent at a stop; true once `seconds` are up.
    bool SpendTime(float seconds);
    /// Gets up and puts the ring and the order away.
    void StandUp();
    /// A few seconds in which a mood may show.
    Routine IShowEmojiFood();
    virtual void AIRotateToTarget2(const Node& target) { FaceLike(target); }

    void Bind(FieldReader& field) override;
    void Step() override;

    Ref<TimeFill> timeIndicator;
    bool isVIP = false;
    bool IsMale = false;
    bool IsUseFoodStateOnInit = false;
    float deltaTime = 0;  ///< Seconds spent at the present stop.

    std::shared_ptr<LobbyPosition> lobbyTarget;

    const Research* foodOrder = nullptr;
    const Research* drinkOrder = nullptr;
    float timeUseFood = 10;

    std::shared_ptr<WCPosition> wcPositionTarget;
    float timeWC = 5;
    bool IsWCRunning = false;

    std::shared_ptr<Position> barPositionTarget;
    float timeBar = 30;
    bool isInBar = false;
    bool isUsingCooktail = false;
    bool isDancingInBar = false;

    std::shared_ptr<Position> coffeePositionTarget;
    float timeCoffee = 0;
    bool isInCoffee = false;
    bool isUsingCoffee = false;

    CustomerToLobbyState customerToLobby;
    CustomerToConveyorState customerToConveyor;
    CustomerOrderTableState customerOrderTable;
    CustomerUseFoodState customerUseFood;
    CustomerToWCState customerToWC;
    CustomerToBarState customerToBar;
    CustomerToCoffeeState customerToCoffee;
    CustomerOutRestaurantState customerOutRestaurant;
    CustomerDefaultMoveState customerDefault;

private:
    void ChooseBody();
    void StartDrinking(float seconds);

    velliora::StateMachine<Customer> m_StateMachine{*this};
    Ref<Node> maleBody;
    Ref<Node> femaleBody;
    Ref<Node> vipIcon;
    Ref<UIFoodOrderIcon> ui_foodOrder;
};

}  // namespace velliora
