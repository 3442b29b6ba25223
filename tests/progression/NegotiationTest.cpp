/*
 * Checks the contracts with guests: which guests are offered, how a signed contract counts down,
 * and what survives in the record. NegotiationManager tells two numbers apart, the guest's own ID
 * and the number of the contract, and GetTimeByID, IsDone, ForceDone and OnClaim take the
 * contract's number. Book asks the player for the manager at each use, so it follows changes of
 * world and restarts.
 */
#include "engine/data/Fields.h"
#include "progression/negotiation/NegotiationManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

class NegotiationTest : public ProfileTest {
protected:
    static NegotiationManager& Book() { return Player().GetNegotiationManager(); }
    static void Sign(int guest, int seconds = 600) {
        Book().ActiveNegotiation({.ID = guest, .earn = 70, .time = seconds});
    }
};

TEST_F(NegotiationTest, EveryGuestHasAJobAndAContractLength) {
    EXPECT_EQ(Book().GetNegotiationTutorial()->ID, 0);
    for (const NegotiationID& guest : Config().negotiationConfig->negotiations) {
        EXPECT_GT(guest.time, 0) << guest.name;
        EXPECT_NE(guest.GetJob(), "") << guest.name;
    }
}

TEST_F(NegotiationTest, AContractCountsDownInPlayAwayAndFromOtherWorlds) {
    Sign(1);
    // Signing the same guest again must not add a second contract; the record below holds one.
    Sign(1);
    EXPECT_EQ(
        ToJson(Book()),
        R"({"IsPassTutorial":false,"actives":[{"id":1,"negotiationID":1,"time":600,"profit":70}],"timeOnlineLast":""})");
    Player().ChangeSelectedWorld(2);
    Pass(3.5f);
    Player().ChangeSelectedWorld(1);
    // The 3.5 seconds passed in world 2, yet they count: 597 of 600 remain, with the half second
    // not taken off the reading.
    EXPECT_EQ(Book().GetTimeByID(1), 597);

    Restart(100);
    // A second restart with no time between must not take the 100 seconds off again.
    Restart();
    EXPECT_EQ(Book().GetTimeByID(1), 497);
    Restart(3600);
    EXPECT_TRUE(Book().IsDone(1));
    Book().OnClaim(1);
    Player().ChangeSelectedWorld(1);
    EXPECT_TRUE(Book().actives.empty());
}

TEST_F(NegotiationTest, GuestsUnderContractAreNotOffered) {
    for (const NegotiationID& guest : Config().negotiationConfig->negotiations) {
        if (guest.ID != 4) Sign(guest.ID);
    }
    EXPECT_FALSE(Book().IsAvaiableNewNegotiation());
    // With no guest left to offer the result is null, so callers must check before they use it.
    EXPECT_FALSE(Book().GetRandom());
    Book().OnClaim(1);
    EXPECT_TRUE(Book().IsAvaiableNewNegotiation()) << "guest 4 waits only for the tutorial's contract";

    // Read before signing, because Sign does not return the number its contract will get.
    const int number = Book().GetNextID();
    Sign(4);
    EXPECT_FALSE(Book().IsAvaiableNewNegotiation());
    // A finished contract frees its guest even before it is claimed. Claiming then frees the
    // number, which the next contract takes again.
    Book().ForceDone(number);
    EXPECT_TRUE(Book().IsAvaiableNewNegotiation());
    Book().OnClaim(number);
    EXPECT_EQ(Book().GetNextID(), number);
}

TEST_F(NegotiationTest, ADamagedRecordDropsStrangersAndCountsNoTime) {
    ReloadWith("NegotiationSave", R"({"negotiationManager_a":{"timeOnlineLast":"?","actives":[
        {"id":1,"negotiationID":99,"time":5},{"id":2,"negotiationID":1,"time":50}]}})");
    ASSERT_EQ(Book().actives.size(), 1u);
    // The contract with the unknown guest 99 is gone, and the unreadable date takes nothing off
    // the other one.
    EXPECT_EQ(Book().GetTimeByID(2), 50);
}

}  // namespace
}  // namespace velliora
