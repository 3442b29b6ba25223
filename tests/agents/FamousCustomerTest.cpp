/*
 * Follows famous guests from their arrival to their departure: by car to the manager's office, to
 * a VIP seat under a signed contract, or to the stage as a singer. The tests start each visit
 * through the director, then end it by finishing the contract or the boost it depends on. Seats
 * taken, cash and who is still shown tell whether the visit ended fully.
 */
#include "agents/famous/FamousCustomer.h"

#include "agents/AgentTest.h"
#include "agents/cars/FamousCar.h"
#include "agents/famous/SingerStageManager.h"
#include "agents/staff/ManagerStaff.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/negotiation/NegotiationConfig.h"
#include "progression/negotiation/NegotiationManager.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"
#include "world/managers/ManagerRoom.h"
#include "world/managers/VipRoomManager.h"
#include "world/positions/Positions.h"

namespace velliora {
namespace {

class FamousCustomerTest : public AgentTest {
protected:
    static NegotiationManager& Contracts() { return Player().GetNegotiationManager(); }
    static void SignContract() { Contracts().ActiveNegotiation(*Contracts().GetRandom()); }
    static int VipSeatsTaken() { return VipRoomManager::instance->tablePositions.Taken().Count(); }
    // The car counts too, so a visit is over only when neither guest nor car is shown.
    static bool HasEveryoneLeft() { return !Shown<FamousCustomer>() && !Shown<FamousCar>(); }
};

TEST_F(FamousCustomerTest, AnAcceptedOfferBringsAGuestWhoPaysWhenTheContractEnds) {
    Open({RoomID::Table1, RoomID::VIPRoom});
    Contracts().IsPassTutorial = true;
    Director().SpawnFamousCar()->IsAssistantKOLCar();
    ManagerRoom& office = *ManagerRoom::instance;
    ASSERT_TRUE(Await([&] { return office.famousCustomer && office.famousCustomer->IsSit; }));
    EXPECT_TRUE(office.currentManagerStaff->IsSit);

    // The contract is made active before the office is told of the acceptance, which sends a guest
    // to a VIP seat.
    SignContract();
    office.OnAcceptNegotiation();
    ASSERT_TRUE(Await([] { return VipSeatsTaken() == 1; }));
    const FamousCustomer& guest = *Shown<FamousCustomer>();
    // The visitor in the office was of the same class, so this makes sure that the guest found is
    // the one under contract.
    EXPECT_FALSE(guest.IsAssistant);
    ASSERT_TRUE(Await([&] { return guest.IsStartUseFood; }));

    // Read once the meal has begun, so the gain checked below comes from the time after it.
    const float cash = Player().GetCash();
    Contracts().ForceDone(guest.negotiationSaverID);
    EXPECT_TRUE(Await(HasEveryoneLeft));
    EXPECT_GT(Player().GetCash(), cash);
    EXPECT_EQ(VipSeatsTaken(), 0);
}

TEST_F(FamousCustomerTest, AGuestRestoredAtNightHoldsNoSeatUntilMorning) {
    Open({RoomID::Table1, RoomID::VIPRoom});
    SignContract();
    // Hour 5 is still night, so the guest is brought back without taking a seat or paying until
    // the night is skipped.
    Clock().hours = 5;
    const float cash = Player().GetCash();
    Director().FillFamousKOL();
    Pass(1);
    EXPECT_EQ(VipSeatsTaken(), 0);
    EXPECT_EQ(Player().GetCash(), cash);

    Clock().SkipNight();
    EXPECT_TRUE(Await([] { return Shown<FamousCustomer>()->IsSit; }));
    EXPECT_EQ(VipSeatsTaken(), 1);
}

// No VIP room exists at first, so after five seconds the guest is still within one unit of where
// it started. Building the room is enough to get it seated.
TEST_F(FamousCustomerTest, AGuestWaitsAtTheEntryUntilThereIsAVipSeat) {
    SignContract();
    Director().FillFamousKOL();
    Pass(5);
    const FamousCustomer& guest = *Shown<FamousCustomer>();
    EXPECT_LT(glm::distance(guest.node->WorldPosition(), guest.initPos), 1);

    Open({RoomID::VIPRoom});
    EXPECT_TRUE(Await([&] { return guest.IsSit; }));
}

TEST_F(FamousCustomerTest, TheSingerComesByCarSingsAndLeavesWithTheBoost) {
    float& boostSeconds = Player().adBoostManager->remainBoostX2SpeedSeconds;
    // Far longer than the wait below, so the boost cannot run out before the singer is on stage.
    boostSeconds = 600;
    Player().adBoostManager->singerID = Config().singerConfig->negotiations.front().ID;
    Director().SpawnFamousSingerCar();
    const Vec3 stage = SingerStageManager::instance->defaultSingerPos->WorldPosition();
    // Standing still is required as well as being near, so a singer who is merely passing the spot
    // does not count.
    ASSERT_TRUE(Await([&] {
        const FamousCustomer* singer = Shown<FamousCustomer>();
        return singer && !singer->IsMoving && glm::distance(singer->node->WorldPosition(), stage) < 0.01f;
    }));

    // The boost's remaining time is what keeps the singer here; at zero both singer and car leave.
    boostSeconds = 0;
    EXPECT_TRUE(Await(HasEveryoneLeft));
}

// Uses the furnished world instead of the fixture above, which removes the HUD, because this test
// works through popups and a real tap.
TEST_F(WorldTest, AnOfferThatIsSweptAwayUnansweredComesBack) {
    EnterFurnished();
    Director().SpawnFamousCar()->IsAssistantKOLCar();
    const auto isOffered = [] { return Hand::FindReachable("PanelNegotiation/btnDeny") != nullptr; };
    ASSERT_TRUE(WaitUntil([] { return UIManager::instance->isHasPopupOnScene; }, 60));

    // Closes the offer without an answer, so it has to return within five seconds. Once denied, it
    // must stay away for a full five seconds.
    UIManager::instance->CloseAllPopup();
    ASSERT_TRUE(WaitUntil(isOffered, 5));
    Wait(0.5);
    Run("tap PanelNegotiation/btnDeny");

    EXPECT_FALSE(Director().isNegotitationRunning);
    EXPECT_FALSE(CameraMove::instance->isFollowTarget);
    EXPECT_FALSE(WaitUntil(isOffered, 5));
}

}  // namespace
}  // namespace velliora
