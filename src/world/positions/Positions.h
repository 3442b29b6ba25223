#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "world/positions/DishStand.h"
#include "world/rooms/RoomID.h"

namespace velliora {

class Chef;
class Customer;
class ICustomer;
class LobbyReception;
class Node;

// The places that people take. Each is free while its holder is empty. They are shared, because whoever holds one
// may outlast the item model it belongs to: its nodes then test false, and the holder asks for a replacement.

/// A bar seat, a dance spot or a coffee seat.
struct Position {
    explicit Position(Node& spot);
    Vec3 Spot() const;

    Ref<Node> transform;
    Ref<Customer> customer;
};

/// A restroom stall.
struct WCPosition : Position {
    using Position::Position;

    bool IsMale = false;
};

/// Where a guest stands to order, and who takes the order there.
struct LobbyPosition : Position {
    using Position::Position;

    bool IsAcceptNewCustomer() const;
    void Out() { customer = nullptr; }

    Ref<LobbyReception> staff;
};

/// Where a chef stands to wash up.
struct ChefSinkNode {
    Ref<Chef> chef;
    Ref<Node> transform;
};

/// A seat with a place for a dish, which is its node's descendant "dish".
struct DiningPosition {
    explicit DiningPosition(Node& chair);
    Vec3 Spot() const;
    /// Frees the seat and hides its dish.
    void OnStopUseFood();

    Ref<Node> chairTransform;
    Ref<ICustomer> customer;
    Ref<Node> foodOnTable;

protected:
    void ShowDish(int foodID, const DishStand::Cook& createFood);

private:
    DishStand dishes;
};

/// A seat at a table or in a VIP room. Its node also has the descendants "out" and "server".
struct TablePosition : DiningPosition {
    explicit TablePosition(Node& chair);
    void SetFoodID(int id) { CurrentFoodID = id; }
    /// Starts its guest eating the dish ordered.
    void OnUseFood();
    /// Frees it, and makes it that room's.
    void Reset(RoomID roomID, int groupID);

    Ref<Node> outTransform;     ///< Where the guest stands on getting up.
    Ref<Node> serverTransform;  ///< Where the waiter stands.
    RoomID OwnerRoomID = RoomID::Table1;
    int OwnerGroupID = 0;
    int CurrentFoodID = 0;
};

/// A seat at the food conveyor.
struct ConveyorPosition : DiningPosition {
    using DiningPosition::DiningPosition;

    /// Serves any dish of the belt's menu.
    void OnUseFood();
};

}  // namespace velliora
