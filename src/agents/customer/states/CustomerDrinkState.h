#pragma once

#include <memory>
#include <string_view>

#include "foundation/state/StateMachine.h"

namespace velliora {

class Customer;
class DrinkRoomManager;
struct Position;
struct Research;

/// What a stop at the bar and one in the coffee room have in common.
class CustomerDrinkState : public State<Customer> {
protected:
    void Begin(Customer& customer);
    /// Replaces a seat that an upgrade took away. False when there is none left.
    static bool KeepSeat(Customer& customer, DrinkRoomManager& room, std::shared_ptr<Position>& seat,
                         std::string_view roomName);
    static void SitAndOrder(Customer& customer, DrinkRoomManager& room, const Position& seat, const Research* drink);
    /// One frame with the drink in hand, or on the dance floor. True once `seconds` are up.
    bool Enjoy(Customer& customer, float seconds);
    /// True on the frame that a drink arrives which the player has not researched.
    bool IsLetDown(const Customer& customer) const;
    /// Gets up and gives back all that it holds in the room.
    static void Vacate(Customer& customer, DrinkRoomManager& room, bool wasCounted);

private:
    bool IsReceiveDrink = false;  ///< The first frame of enjoying was handled.
};

}  // namespace velliora
