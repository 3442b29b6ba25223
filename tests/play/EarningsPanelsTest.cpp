/*
 * Opens the panels that pay or reward the player, taps their buttons and compares the player's
 * totals with the amounts on offer. The offline tests share a fixture that stages an absence and
 * offers it again to an empty wallet, so the cash found afterwards is what that offer paid. The
 * other tests use the plain interface fixture and prepare their own tips, sleepers, stars or
 * rewards.
 */
#include "foundation/rewards/ItemReward.h"
#include "support/InterfaceTest.h"

namespace velliora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The amounts below describe the latest Offer(), so a test that offers again compares with fresh
// values.
class OfflinePanel : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        FurnishAt(1);
        Run("away 600");
        ASSERT_THAT(UI().ShownPanels(), ElementsAre(UIPanelType::PanelBalanceOffline));
        // The first offer paid into a wallet that was not empty, so it is dismissed and made again
        // from a known start.
        UI().CloseAllPopup();
        Offer();
    }
    /// Pays and offers the same absence again, to an empty wallet.
    void Offer() {
        SetCash(0);
        // Reputation is not reset like the cash, so its start is noted instead. This has to come
        // before the calculation, which already pays the plain amounts.
        reputationBefore = Player().GetResearchValue();
        Director().CalculateProfitOffline();
        profit = Director().GetOfflineProfit();
        reputation = Director().GetTotalReputationOffline();
        Wait(0.4);
    }
    int ReputationGained() const { return Player().GetResearchValue() - reputationBefore; }

    float profit = 0;
    int reputation = 0;
    int reputationBefore = 0;
};

TEST_F(OfflinePanel, ABonusReplacesThePlainAmount) {
    // With no reputation on offer, plain and doubled would both be 0 and the checks below would
    // show nothing.
    ASSERT_GT(reputation, 0);
    EXPECT_FALSE(IsOnScreen("bntContinueGame"));
    // Brings the gems to exactly 100, whatever the player had: from 30 it adds 70.
    Player().AddGem(100 - Player().GetGem());
    Wait(2);
    Tap("btnX3");
    EXPECT_FALSE(IsEnabled("btnX3_Reputation"));
    Tap("bntContinueGame");
    // The plain amount was paid on opening, so the bonus adds the rest: for a profit of 100, 200
    // more and not 300.
    EXPECT_FLOAT_EQ(Player().GetCash(), 3 * profit);
    EXPECT_EQ(ReputationGained(), reputation);

    Player().ResourceSave.AddADTicket(1 - Player().ResourceSave.adTicket);
    Offer();
    // Reputation is doubled by the ticket and cash by the ad, which shows that the two bonuses are
    // separate.
    Tap("btnX2Ticket_Reputation");
    Tap("btnX2");
    WatchAd();
    Wait(2);
    Tap("bntContinueGame");
    EXPECT_FLOAT_EQ(Player().GetCash(), 2 * profit);
    EXPECT_EQ(ReputationGained(), 2 * reputation);
    EXPECT_EQ(Player().ResourceSave.adTicket, 0);
}

TEST_F(OfflinePanel, ThePlainAmountsArePaidAsItOpensAndOnlyOnce) {
    // Nothing has been tapped yet, so this money came with the opening.
    EXPECT_FLOAT_EQ(Player().GetCash(), profit);
    EXPECT_EQ(ReputationGained(), reputation);
    UI().CloseAllPopup();
    UI().ClosePanelBalanceOffline();
    EXPECT_FLOAT_EQ(Player().GetCash(), profit) << "closed";

    Offer();
    UI().ShowPanelBalanceOffline();
    Wait(2);
    Tap("bntContinueGame");
    EXPECT_FLOAT_EQ(Player().GetCash(), profit) << "shown twice, then claimed";

    Offer();
    Relaunch();
    EXPECT_FLOAT_EQ(Player().GetCash(), profit) << "a quit";
}

TEST_F(OfflinePanel, APauseKeepsTheBonusOnOffer) {
    // A short absence must neither pay again nor take the open offer away.
    Run("away 5");
    EXPECT_FLOAT_EQ(Player().GetCash(), profit);
    // With ads removed the tap alone brings the bonus, so no WatchAd() follows.
    Player().ResourceSave.SetRemoveAds(true);
    Tap("btnX2");
    EXPECT_FLOAT_EQ(Player().GetCash(), 2 * profit);
}

TEST_F(OfflinePanel, AnAdThatOutlivesTheSceneStillDoublesIt) {
    Tap("btnX2");
    // Tests false once the old manager is destroyed, which is how the wait below knows that the
    // old scene has gone.
    const Ref<GameManager> before = GameManager::instance;
    Director().ReloadGame();
    // The new scene pays the same absence afresh, which is not what this looks at.
    ASSERT_TRUE(WaitUntil([&] { return !before && UIManager::instance && !UI().ShownPanels().empty(); }, 1));
    Director().IsPauseGame = true;
    UI().CloseAllPopup();
    // Wipes the new scene's plain payment. What the ad then adds is the bonus share alone, one
    // profit and not two.
    SetCash(0);
    WatchAd();
    EXPECT_FLOAT_EQ(Player().GetCash(), profit);
}

using EarningsPanels = InterfaceTest;

TEST_F(EarningsPanels, TipsPayPlainlyOrDoubledAndNothingForAnAdCutShort) {
    const auto open = [this] {
        SetCash(0);
        Player().AddTipChef(30.9f);
        Player().AddTipWaiter(12.9f);
        UI().ShowPanelTipProfit();
        Wait(0.4);
    };
    open();
    // The two tips are cut to whole numbers before they are added: 30 + 12 = 42, while 30.9 + 12.9
    // would give 43.
    EXPECT_EQ(TextOf("txtTotal"), "+42");
    Tap("btnClaimX2");
    Tap("btnCloseAd");
    EXPECT_EQ(Player().GetCash(), 0);
    // The ad cut short left the offer open, so the plain claim still pays in full.
    Tap("btnClaim");
    EXPECT_EQ(Player().GetCash(), 42);

    Player().ResourceSave.AddADTicket(1);
    open();
    Tap("btnClaimX2Ticket");
    EXPECT_EQ(Player().GetCash(), 84);
    EXPECT_EQ(Player().GetTotalTipProfit(), 0);
    EXPECT_THAT(UI().ShownPanels(), IsEmpty());
}

TEST_F(EarningsPanels, TheSecondTapOnTheSleepersStripOffersToKeepThemAwake) {
    // The kitchen's own node is registered as the sleeper, which is enough to bring up the strip.
    Director().RegisterEmployeeSleep(*Director().KitchenRoom->node);
    Wait(0.1);
    Tap("panelWarningEmployeeSleep");
    EXPECT_THAT(UI().ShownPanels(), IsEmpty());
    Tap("panelWarningEmployeeSleep");
    Tap("btnAds");
    WatchAd();
    EXPECT_TRUE(Director().IsSkipSleep);
    EXPECT_FALSE(UI().isHasPopupOnScene);
}

TEST_F(EarningsPanels, EachStarPaysOnce) {
    const int gems = Player().GetGem();
    Player().SaveUpgradeProcess(250);
    // Whatever progress the player had beyond the 250 just saved; it shifts every total below by
    // the same amount.
    const int extra = static_cast<int>(Player().GetTotalUpgradeProcess()) - 250;
    Tap("btnStatistic");
    // A claim takes its span off the points: 250 - 40 = 210, 210 - 60 = 150, 150 - 100 = 50. The
    // 50 left fall short of the next 100.
    for (const auto& [points, span] : {std::pair{250, "/40"}, {210, "/60"}, {150, "/100"}}) {
        EXPECT_EQ(TextOf("txtMasterPoint"), std::to_string(points + extra) + span);
        Tap("btnClaimReward");
    }
    EXPECT_EQ(TextOf("txtMasterPoint"), std::to_string(50 + extra) + "/100");
    EXPECT_FALSE(IsEnabled("btnClaimReward"));
    EXPECT_EQ(Player().GetGem(), gems + 30);
}

TEST_F(EarningsPanels, ASecondListOfRewardsRestartsTheReveal) {
    const ItemReward gems{.type = ItemType::Gem, .spr = "gem", .amount = 5};
    UI().ShowUIPanelReward(std::vector(6, gems), false);
    Wait(1.9);
    // Comes while the panel still shows the first list of six.
    UI().ShowUIPanelReward(std::vector(3, gems), false);
    Wait(1.4);
    EXPECT_EQ(Hand::FindShown("rootItems/reward").size(), 3u);
    // By now 3.3 s have passed since the first list but 1.4 s since the second. The close button
    // is still hidden because the reveal began anew, and it can be tapped 0.4 s later.
    EXPECT_FALSE(IsOnScreen("PanelRewardItem/btnClose"));
    Wait(0.4);
    Tap("PanelRewardItem/btnClose");
    EXPECT_FALSE(UI().isHasPopupOnScene);
}

}  // namespace
}  // namespace velliora
