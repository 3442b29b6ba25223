/*
 * Hands idle guests straight to the managers of desks, tables, stalls, bar and coffee places, and
 * checks who gets a place, what it pays and when it is free again. A manager's answer is a shared
 * place that stays claimed until payment, closing or replacement, so the order of the calls in a
 * test decides what the next guest is offered.
 */
#include "agents/customer/Customer.h"
#include "agents/famous/FamousCustomer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/BarManager.h"
#include "world/managers/CleanManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/managers/Dust.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/managers/TableManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/managers/WCManager.h"

namespace velliora {
namespace {

using enum RoomID;

class ManagersTest : public WorldTest {
protected:
    /// A guest who does nothing until the test hands it to a manager.
    static Customer& NewGuest(bool isVip = false) {
        Customer& guest = *GameEntityPool().Spawn("Customer")->Get<Customer>();
        guest.InitCustomer(isVip);
        guest.SetEnabled(false);
        return guest;
    }
    // Empties the till first, so the balance afterwards is the earnings alone and no large float
    // sum swallows small amounts.
    static float EarnedBy(auto action) {
        Director().ConsumeCash(Director().GetCash());
        action();
        return Director().GetCash();
    }
    static float Money(RoomID id) { return Room(id).GetTotalMoneyEarn(); }
    static WCManager& Toilets() { return *AllRoomManager::instance->GetRestroomManager(Restroom); }
};

TEST_F(ManagersTest, TheLineHasAnEndAndADeskNeedsItsReceptionist) {
    Enter();
    LobbyRoomManager& lobby = *LobbyRoomManager::instance;
    for (const Node* spot : lobby.positionsQueue) EXPECT_EQ(lobby.GetLobbyQueuePos(NewGuest()), spot);
    EXPECT_EQ(lobby.GetLobbyQueuePos(NewGuest()), nullptr);

    // The lobby starts with one receptionist, so the first guest takes the only staffed desk and
    // the next gets nullptr.
    const auto desk = lobby.GetLobbyReceptionFreeTime(NewGuest(true));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(lobby.GetLobbyReceptionFreeTime(NewGuest()), nullptr);
    EXPECT_FLOAT_EQ(EarnedBy([&] { lobby.PaymentOrder(*desk); }), Money(Lobby) * 1.2f);
    // The tip is a tenth of what the VIP pays, cut to a whole number: a price of 50 brings 60 in
    // cash and a tip of 6.
    EXPECT_EQ(Player().GetTipReception(), static_cast<int>(Money(Lobby) * 0.12f));
}

TEST_F(ManagersTest, ClosingPaysAndFreesEveryPlaceButVipSeatsGoUnpaid) {
    EnterFurnished();
    const auto seat = TableManager::instance->GetTablePosition(NewGuest(true));
    const auto vipSeat = VipRoomManager::instance->GetTablePosition(NewGuest(true));
    const std::shared_ptr<Position> places[] = {Toilets().GetPostionEmpty(NewGuest()),
                                                BarManager::instance->GetPostionEmpty(NewGuest()),
                                                BarManager::instance->GetDancePositionEmpty(NewGuest()),
                                                CoffeeRoomManager::instance->GetPostionEmpty(NewGuest())};

    EXPECT_FLOAT_EQ(EarnedBy([&] { TableManager::instance->PaymentTable(*vipSeat); }),
                    Money(vipSeat->OwnerRoomID) * 1.2f);
    // The bar counts twice, for a seat and a dance place, and only the table guest pays the VIP
    // rate of 1.2. The claimed VIP seat adds nothing to the sum but must still be freed. The
    // tolerance covers the rounding of the float sum.
    EXPECT_NEAR(EarnedBy([] { AllRoomManager::instance->CloseRestaurant(); }),
                Money(seat->OwnerRoomID) * 1.2f + Money(Restroom) + 2 * Money(Bar) + Money(CoffeeRoom), 0.01);
    EXPECT_FALSE(seat->customer || vipSeat->customer);
    for (const auto& place : places) EXPECT_FALSE(place->customer);
}

TEST_F(ManagersTest, AGuestGetsTheNearestFreeStallOfItsSexInItsOwnGroup) {
    EnterFurnished();
    const auto male = Toilets().wcPositionsSetting.Where([](const WCPosition& stall) { return stall.IsMale; });
    // The guest stands at the last stall, so a manager that simply took the first in its list
    // would fail.
    const auto lastListed = *std::prev(male.end());
    const auto man = [&]() -> Customer& {
        Customer& guest = NewGuest();
        guest.IsMale = true;
        guest.PlaceAt(lastListed->Spot());
        return guest;
    };

    Customer& stranger = man();
    stranger.OwnerGroupID = 1;
    EXPECT_EQ(Toilets().GetPostionEmpty(stranger), nullptr);
    // Replacing a place ignores the group that made the first request fail, and it claims the
    // stall.
    EXPECT_EQ(Toilets().ReplaceByNearestPostionEmpty(stranger), lastListed);
    // With the nearest stall taken, the first is the last male one left. The guest after that gets
    // nullptr rather than a stall of the other sex.
    EXPECT_EQ(Toilets().GetPostionEmpty(man()), *male.begin());
    EXPECT_EQ(Toilets().GetPostionEmpty(man()), nullptr);
}

TEST_F(ManagersTest, VipSeatsAreKeptForFamousGuestsAndNeverClaimedTwice) {
    EnterFurnished(1, 1);
    VipRoomManager& vip = *VipRoomManager::instance;
    Customer& guest = NewGuest(true);
    const auto seat = vip.GetTablePosition(guest);
    // The index comes from the first VIP room but is used on the seat's own room, so both must
    // list their chairs alike.
    const int chairs = Director().VIPRooms[0]->GetFirstItemIndexByType(VIPRoomModelType::VIPRoom_Chair);
    Room(seat->OwnerRoomID).OnUpgradeItem(chairs);
    driver->Frame();
    // The upgrade replaces the chair model. The test still holds the old seat, but its chair is
    // gone.
    EXPECT_FALSE(seat->chairTransform);
    const auto replacement = vip.ReplaceByNearestTablePosition(guest);
    // Asking again returns the place already claimed, so one guest cannot hold two seats.
    EXPECT_EQ(vip.ReplaceByNearestTablePosition(guest), replacement);

    while (vip.IsAvaibleForNonKOL()) vip.GetTablePosition(NewGuest(true));
    // Ordinary VIPs are refused while three seats are still free.
    EXPECT_EQ(vip.GetListTablePositionEmpty().Count(), 3);

    FamousCustomer& famous = *Director().SpawnFamousCustomer();
    // The room is set by hand because the payment is priced by the guest's OwnerRoomID.
    famous.OwnerRoomID = VIPRoom2;
    EXPECT_FLOAT_EQ(EarnedBy([&] { vip.PaymentTable(famous); }), Money(VIPRoom2) * 1.5f);
}

TEST_F(ManagersTest, ASeatShowsOneDishAtATimeAndReusesIt) {
    EnterFurnished();
    const auto seat = *TableManager::instance->GetListTablePositionEmpty().begin();
    // Dish 0 comes twice, yet only two models may exist: the third round shows the first again and
    // hides the second.
    for (const int dish : {0, 1, 0}) {
        seat->SetFoodID(dish);
        seat->OnUseFood();
    }
    ASSERT_EQ(seat->foodOnTable->ChildCount(), 2);
    EXPECT_TRUE(seat->foodOnTable->Child(0)->IsActive());
    EXPECT_FALSE(seat->foodOnTable->Child(1)->IsActive());
}

TEST_F(ManagersTest, TooMuchDustCutsTheTakingsUntilThereAreCleanersEnough) {
    Enter();
    Director().BuildRoom(Clean, 0);
    CleanManager& cleaning = *CleanManager::instance;
    const auto rateWith = [&](int spots) {
        // At night nobody is sent, so the spots stay queued.
        SetClock(3, 0);
        // Drops the spots of the previous call, so each count starts from zero.
        cleaning.dustNeedClean.clear();
        for (int i = 0; i < spots; ++i) cleaning.AddDust(*Instantiate<Dust>("Dust"));
        driver->Frame();
        return cleaning.ProfitReduceRate;
    };
    // Five spots cost nothing and the sixth cuts the rate to 0.8. One hire makes ten bearable, and
    // five more calls make forty bearable.
    EXPECT_EQ(rateWith(5), 1);
    EXPECT_EQ(rateWith(6), 0.8f);
    Room(Clean).OnHireStaff();
    EXPECT_EQ(rateWith(10), 1);
    for (int i = 0; i < 5; ++i) Room(Clean).OnHireStaff();
    EXPECT_EQ(rateWith(40), 1);
}

}  // namespace
}  // namespace velliora
