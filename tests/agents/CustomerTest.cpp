/*
 * Runs guests through the built world and checks where they go, what they pay and what they still
 * hold afterwards. Most tests open a few rooms, place a guest by hand and step frames until it
 * reaches a state. The managers' customer counts and taken positions then show whether the guest
 * gave back its seat. The last test lets the director bring guests by itself and follows the
 * restaurant through closing into the next morning.
 */
#include "agents/AgentTest.h"
#include "agents/staff/BaseStaff.h"
#include "support/Occupancy.h"
#include "world/managers/BarManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/managers/TableManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

using enum RoomID;

class CustomerTest : public AgentTest {
protected:
    static bool IsLeaving(Customer& guest) { return guest.StateMachine().isInState(guest.customerOutRestaurant); }
};

TEST_F(CustomerTest, PaysFourTimesForTheMealThenVisitsEveryRoomInOrder) {
    Open({Table1, Restroom, Bar, CoffeeRoom});
    Customer& guest = NewGuest();
    guest.OnComeToRestaurant();

    std::vector<const State<Customer>*> visit;
    // Counts the steps in which cash rose, so two payments within one step would count as one.
    int mealPayments = 0;
    float cash = Player().GetCash();
    ASSERT_TRUE(Await(
        [&] {
            const bool wasPaid = std::exchange(cash, Player().GetCash()) < Player().GetCash();
            // The lobby, ordering and eating are the first three states. This runs before a new
            // state is added below, so a payment made in the very step that leaves the table still
            // counts towards the meal.
            if (wasPaid && visit.size() <= 3) ++mealPayments;
            const auto* state = guest.StateMachine().CurrentState();
            // Adds a state only when it differs from the last one, which reduces many frames to
            // the order of the visit.
            if (visit.empty() || visit.back() != state) visit.push_back(state);
            return !guest.IsShown();
        },
        300));

    EXPECT_EQ(mealPayments, 4);
    const decltype(visit) expected{&guest.customerToLobby,      &guest.customerOrderTable, &guest.customerUseFood,
                                   &guest.customerToWC,         &guest.customerToBar,      &guest.customerToCoffee,
                                   &guest.customerOutRestaurant};
    EXPECT_EQ(visit, expected);
    EXPECT_EQ(TableManager::instance->CountCustomer, 0);
}

// No table room is opened, so the guest gets as far as ordering and leaves from there, giving up
// its lobby position.
TEST_F(CustomerTest, IsTurnedAwayUnpaidWhenNoSeatIsFree) {
    Customer& guest = NewGuest();
    const float cash = Player().GetCash();
    guest.OnComeToRestaurant();

    ASSERT_TRUE(Await([&] { return IsLeaving(guest); }));
    EXPECT_EQ(guest.StateMachine().PreviousState(), &guest.customerOrderTable);
    EXPECT_EQ(Player().GetCash(), cash);
    EXPECT_EQ(LobbyRoomManager::instance->lobbyPositions.Taken().Count(), 0);
}

TEST_F(CustomerTest, WaitsEightSecondsForADishThatIsNotResearched) {
    Open({Table1});
    // The guest who gives up has to come first: the other one stays at the table, and would make
    // the count 1 where 0 is expected.
    for (const bool isResearchedMeanwhile : {false, true}) {
        Player().researchManager->researchSave.clear();
        Customer& guest = SeatedGuest();
        Pass(7);
        if (isResearchedMeanwhile) ResearchEverything();
        // The two checks fall at 7.9 and 8.2 seconds, on either side of the limit. Research
        // finished at 7 seconds still keeps the guest.
        Pass(0.9f);
        EXPECT_FALSE(IsLeaving(guest));
        Pass(0.3f);
        EXPECT_EQ(IsLeaving(guest), !isResearchedMeanwhile);
        EXPECT_EQ(TableManager::instance->CountCustomer, isResearchedMeanwhile ? 1 : 0);
    }
}

TEST_F(CustomerTest, KeepsOneVipSeatAndIsServedWhenTheChairsAreUpgraded) {
    Open({Table1, VIPRoom});
    Customer& guest = SeatedGuest(true);
    ASSERT_EQ(guest.OwnerRoomID, VIPRoom);
    const auto oldSeat = guest.tablePositionTarget;
    Pass(1);
    UpgradeEverythingIn(VIPRoom);

    ASSERT_TRUE(Await([&] { return guest.IsStartUseFood; }));
    EXPECT_NE(guest.tablePositionTarget, oldSeat);
    EXPECT_EQ(guest.tablePositionTarget->CurrentFoodID, static_cast<int>(guest.foodOrder->researchName));
    // A count of one shows that the old seat was released when the guest moved to the new one.
    EXPECT_EQ(VipRoomManager::instance->tablePositions.Taken().Count(), 1);

    ASSERT_TRUE(Await([&] { return IsLeaving(guest); }));
    EXPECT_EQ(VipRoomManager::instance->tablePositions.Taken().Count(), 0);
}

TEST_F(CustomerTest, GoesOnUnpaidWhenAnUpgradeLeavesItNoSeat) {
    Open({CoffeeRoom});
    CoffeeRoomManager& room = *CoffeeRoomManager::instance;
    Customer& guest = NewGuest();
    // Starts the guest as if it had just finished at the bar, so the coffee room is its next stop.
    guest.GoOnAfter(Customer::Stop::Bar);
    ASSERT_TRUE(Await([&] { return guest.isInCoffee; }));
    const float cash = Player().GetCash();

    // Both guests are disabled during the upgrade, so the loop below can hand every free seat to
    // this one before the first guest looks for a new place.
    Customer& quicker = NewGuest();
    quicker.SetEnabled(false);
    guest.SetEnabled(false);
    UpgradeEverythingIn(CoffeeRoom);
    Frames(1);
    while (room.GetPostionEmpty(quicker)) continue;
    guest.SetEnabled(true);
    Frames(1);

    EXPECT_TRUE(IsLeaving(guest));
    EXPECT_FALSE(guest.IsSit);
    EXPECT_EQ(room.CountCustomer, 0);
    EXPECT_TRUE(Await([&] { return !guest.IsShown(); }));
    EXPECT_EQ(Player().GetCash(), cash);
}

TEST_F(CustomerTest, ACoffeeThatIsNotResearchedPaysNothing) {
    Open({CoffeeRoom});
    Player().researchManager->researchSave.clear();
    Customer& guest = NewGuest();
    const float cash = Player().GetCash();
    guest.GoOnAfter(Customer::Stop::Bar);

    ASSERT_TRUE(Await([&] { return IsLeaving(guest); }));
    // Shows that the guest did reach the point of using the coffee, so the unchanged cash is not
    // due to a skipped visit.
    EXPECT_TRUE(guest.isUsingCoffee);
    EXPECT_EQ(Player().GetCash(), cash);
    EXPECT_EQ(CoffeeRoomManager::instance->CountCustomer, 0);
    EXPECT_EQ(CoffeeRoomManager::instance->positionsSetting.Taken().Count(), 0);
}

TEST_F(CustomerTest, ClosingLeavesNothingHeldAndTheMorningEarnsAgain) {
    Open({Table1, Table2, Table3, BigTable1, VIPRoom, Restroom, Clean, Bar, CoffeeRoom});
    BaseStaff::PassedTutorialSleep();
    Clock().hours = 20;
    Director().SetEnabled(true);
    // Upgrading twice while the rooms are in use makes guests change places, the case in which a
    // position could stay held.
    for (int round = 0; round < 2; ++round) {
        Pass(65);
        for (const RoomID id : {Kitchen, VIPRoom, Restroom, Bar, CoffeeRoom}) UpgradeEverythingIn(id);
    }
    // Something must be held now, or finding nothing held after closing would prove nothing.
    EXPECT_THAT(WhatIsHeld(), testing::Not(testing::IsEmpty()));

    ASSERT_TRUE(Await([] { return Clock().IsOffRestaurant(); }));
    Clock().FastNight();
    EXPECT_THAT(WhatIsHeld(), testing::IsEmpty());
    ASSERT_TRUE(Await([] { return Clock().hours == 5; }));
    EXPECT_EQ(Shown<Customer>(), nullptr);

    // Someone eating again shows that the seats can be used after the night.
    const auto isAnyoneEating = [] {
        return std::ranges::any_of(Director().customersInRes, [](const auto& guest) { return guest->IsStartUseFood; });
    };
    EXPECT_TRUE(Await(isAnyoneEating, 150));
}

}  // namespace
}  // namespace velliora
