/*
 * Checks two panels that pay the player: quests, and contracts offered by negotiation. The quest
 * tests claim, follow the way to a room and claim again until none is left. The contract tests let
 * offers lapse or sign them, then collect through the book. Balances are read just before the step
 * that should change them, so the differences hold whatever the world starts with.
 */
#include "progression/negotiation/NegotiationManager.h"
#include "progression/quests/QuestData.h"
#include "progression/quests/QuestManager.h"
#include "progression/tutorials/Tutorials.h"
#include "support/PanelTest.h"

namespace velliora {
namespace {

class QuestPanelTest : public PanelTest {
protected:
    /// Leaves the world with just two quests: a table, and its chairs.
    static void KeepTwoQuests() {
        // A copy, so that cutting it down to two leaves the shared configuration whole.
        std::vector<Quest> quests = ProfileManager::Config().QuestDataConfig_W1->questList;
        quests.resize(2);
        Player().GetQuestManager().InitQuest(quests);
    }
};

TEST_F(QuestPanelTest, AClaimPaysOnceAndBringsInTheNextQuest) {
    EnterFurnished(1, 2);
    const int gems = Player().GetGem();
    Tap("btnMission");
    const std::string first = TextOf("QDetail");
    EXPECT_FALSE(IsShown("noneOfQuest"));

    Tap("claimBtn");
    // Three quests are listed again after the claim, as the next one has moved into the free
    // place.
    EXPECT_EQ(CountShown("QDetail"), 3);
    EXPECT_NE(TextOf("QDetail"), first);
    Return();
    Tap("btnMission");
    EXPECT_NE(TextOf("QDetail"), first);
    // Compared after the panel was closed and opened again, so a second payment on reopening would
    // show as well.
    EXPECT_EQ(Player().GetGem(), gems + 5);
}

TEST_F(QuestPanelTest, GoLeadsToTheRoomAndTheNoticeShowsWhenNoQuestIsLeft) {
    EnterFurnished(1, 1);
    KeepTwoQuests();
    Tap("btnMission");
    Tap("claimBtn");
    Tap("goBtn");
    EXPECT_THAT(Ui().ShownPanels(), testing::ElementsAre(UIPanelType::PanelRoomInfo));

    // Pays for the upgrade that completes the second quest. Claiming that one leaves the list
    // empty.
    Player().AddCash(10'000);
    Wait(1);
    Tap("PanelRoomInfo/btnUpgrade");
    Tap("PanelRoomInfo/btnClose");
    Tap("btnMission");
    Tap("claimBtn");
    EXPECT_FALSE(IsShown("QDetail"));
    EXPECT_TRUE(IsShown("noneOfQuest"));
}

class ContractPanelTest : public PanelTest {
protected:
    void SetUp() override {
        EnterFurnished(1, 1);
        // At night nobody pays, and no guest brings an offer.
        SetClock(0, 1);
        Player().AddCash(1e6f);
    }
    static NegotiationManager& Contracts() { return Player().GetNegotiationManager(); }
    void Offer() {
        Ui().ShowPanelNegotiation();
        // The panel has to come to rest before its buttons can be tapped.
        Wait(kSettleSeconds);
    }
};

TEST_F(ContractPanelTest, TheFirstOfferWaitsForCashAndPaysWhatItPromised) {
    Contracts().IsPassTutorial = false;
    Offer();
    // An ordinary offer is gone after 60 seconds, as the next test shows. The first one has to
    // outlast that and cannot be denied.
    Wait(61);
    EXPECT_FALSE(Hand::FindReachable("btnDeny"));
    Tap("btnAccept");
    EXPECT_TRUE(Contracts().IsPassTutorial);
    EXPECT_FALSE(Tutorials::instance->IsShow);

    Return(300);
    Ui().CloseAllPopup();
    Tap("btnNegotiationBook");
    // Read only now, so that earnings during the absence do not count towards the 5000.
    const float cash = Player().GetCash();
    Run("tap btnClaim");
    EXPECT_FLOAT_EQ(Player().GetCash(), cash + 5000);
    EXPECT_TRUE(IsShown("objEmpty"));
}

TEST_F(ContractPanelTest, OffersAreSignedThreeWaysOrLapseAndTheBookMovesUp) {
    Player().ResourceSave.AddADTicket(3);
    const int tickets = Tickets();
    Offer();
    Wait(60);
    EXPECT_FALSE(IsShown("PanelNegotiation"));
    EXPECT_THAT(Contracts().actives, testing::IsEmpty());

    // The ticket button comes twice, so four offers are signed in three ways.
    for (const char* button : {"btnAccept", "btnAcceptAds", "btnAcceptTicket", "btnAcceptTicket"}) {
        Offer();
        Tap(button);
    }
    ASSERT_EQ(Contracts().actives.size(), 4u);

    Tap("btnNegotiationBook");
    // Nothing can be claimed while all four contracts still run. Skipping one with a ticket makes
    // it ready.
    EXPECT_FALSE(IsShown("btnClaim"));
    Tap("btnSkipTicket");
    Tap("btnClaim");
    EXPECT_EQ(Contracts().actives.size(), 3u);
    EXPECT_EQ(CountShown("txtProcess"), 3);
    // Two tickets went on signing and one on skipping.
    EXPECT_EQ(Tickets(), tickets - 3);
}

}  // namespace
}  // namespace velliora
