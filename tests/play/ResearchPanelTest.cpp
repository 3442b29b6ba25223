/*
 * Drives the research panel from a world with 300 points of reputation, opened at night so that
 * guests cannot alter the sum. The tests start, shorten and finish research, upgrade recipes, and
 * buy reputation with ads, gems and money. They compare labels with the ResearchManager behind the
 * panel. SetUp leaves the panel open, so a test begins with a tap on a recipe or pack unless it
 * closes the panel itself.
 */
#include "progression/research/ResearchManager.h"
#include "progression/tutorials/TutorialConfig.h"
#include "progression/tutorials/Tutorials.h"
#include "support/PanelTest.h"

namespace velliora {
namespace {

class ResearchPanelTest : public PanelTest {
protected:
    void SetUp() override {
        Enter();
        // At night no guest comes to add reputation.
        SetClock(1, 0);
        Manager().researchValue = 300;
        Tap("btnTech");
    }

    static ResearchManager& Manager() { return *Player().researchManager; }
    void StartFries() {
        Tap("FrenchFries");
        Tap("btnImprove");
    }
};

TEST_F(ResearchPanelTest, AResearchRunsOnThroughARestartAndIsFinishedForGems) {
    StartFries();
    // The research costs 100 of the 300 points, taken at the start and not at the end.
    EXPECT_EQ(Manager().GetResearchValue(), 200);
    Tap("btnCloseDetail");
    EXPECT_EQ(TextOf("txtResearchCount"), "0/1");
    Tap("HotDogs");
    EXPECT_FALSE(IsEnabled("btnImprove"));
    EXPECT_EQ(TextOf("btnImprove/reason/label"), "Needs reputation and a free researcher");

    // The research goes on during these 600 seconds away, and the price below is for the time that
    // is left.
    Return(600);
    Ui().CloseAllPopup();
    Player().AddGem(100);
    // Read after the gift, so that only the 29 gems for finishing make the difference.
    const int gems = Player().GetGem();
    Tap("btnTech");
    Tap("FrenchFries");
    EXPECT_EQ(TextOf("txtGemSkipTime"), "29");
    Tap("btnFinish");
    EXPECT_EQ(Player().GetGem(), gems - 29);
    EXPECT_EQ(TextOf("txtNameDetail"), "FRENCH FRIES: Lv 1/10");
}

TEST_F(ResearchPanelTest, ALessonThatIsCutShortStartsOver) {
    for (TutorialStep& step : ProfileManager::Config().tutorialConfig->steps) {
        // Only the research lesson is made unfinished, so no other lesson gets in its way.
        if (step.stepID == TutorialStepID::Research) step.ResetTutorial();
    }
    Return();
    // A lesson blocks input between its steps. This waits until it shows and accepts taps, then
    // until the target can be reached, and gives it one more second.
    const auto tapOnceLit = [this](const char* name) {
        ASSERT_TRUE(WaitUntil([] { return Tutorials::instance->IsShow && !Tutorials::instance->IsBlockInput; }, 60));
        ASSERT_TRUE(WaitUntil([name] { return Hand::FindReachable(name) != nullptr; }, 60)) << name;
        Wait(1);
        Tap(name);
    };
    tapOnceLit("btnTech");
    tapOnceLit("FrenchFries");
    Ui().CloseAllPopup();
    // Breaks off after two of the four steps. The loop below then starts at btnTech again, and the
    // level proves that the whole lesson was completed.
    Tutorials::instance->OnCloseTutorial();

    for (const char* name : {"btnTech", "FrenchFries", "btnImprove", "btnFinish"}) tapOnceLit(name);
    EXPECT_EQ(Manager().GetLevelByName(ResearchName::FrenchFries), 1);
}

TEST_F(ResearchPanelTest, ATicketSkipsFifteenMinutes) {
    Player().ResourceSave.AddADTicket(1);
    const int tickets = Tickets();
    StartFries();
    Tap("btnReduce");
    EXPECT_EQ(Tickets(), tickets - 1);
    // Fifteen minutes cover the whole of this research, so it is finished and not merely
    // shortened.
    EXPECT_EQ(Manager().GetLevelByName(ResearchName::FrenchFries), 1);
}

TEST_F(ResearchPanelTest, UpgradesShowTheirGainAndAFadingCardSellsNoneOnCredit) {
    Manager().researchValue = 15;
    Tap("Hamburger");
    Tap("btnUpgrade");
    Tap("btnUpgrade");
    // The gain is a fifth of the profit shown: 24.2 × 0.2 = 4.84.
    EXPECT_EQ(TextOf("txtProfit"), "<color=#06FF04>24.2</color> <color=#FFE800>(+4.84)</color>");

    Run("tap btnCloseDetail");
    // The card is closing but still there to be tapped. Whatever these taps buy has to be paid
    // from the points that are left, and the sum must end at 0, not below it.
    Run("tap btnUpgrade");
    Run("tap btnUpgrade");
    EXPECT_EQ(Manager().GetLevelByName(ResearchName::Hamburger), 4);
    EXPECT_EQ(Manager().GetResearchValue(), 0);
}

TEST_F(ResearchPanelTest, ALockedRecipeSaysWhatItNeeds) {
    Tap("tabDrink");
    Tap("WhiskeySour");
    EXPECT_EQ(TextOf("txtNotice"), "Unlock world 2 first");
    Tap("btnCloseDetail");
    Tap("Martini");
    EXPECT_EQ(TextOf("txtNotice"), "Build the bar first");
    EXPECT_FALSE(IsShown("btnUpgrade"));

    Manager().researchValue = 0;
    Tap("btnCloseDetail");
    Tap("tabFood");
    Tap("HotDogs");
    // Here a researcher is free, so only the missing reputation is named.
    EXPECT_EQ(TextOf("btnImprove/reason/label"), "Not enough reputation");
}

TEST_F(ResearchPanelTest, ReputationComesFreeOnceThenFiveTimesForAdsAndForGemsOrMoney) {
    Player().ResourceSave.AddADTicket(9);
    Player().ConsumeGem(Player().GetGem());
    // Emptied first, so that 199 is exact: one pack at 100 leaves 99, too little for a second.
    Player().AddGem(199);
    const int tickets = Tickets();
    Tap("btnResearchValues");
    // The first tap is free, the next five cost a ticket each, and the seventh must give nothing.
    // That makes 300 + 6 × 30 = 480.
    for (int i = 0; i < 7; ++i) Tap("packAds/btnBuy");
    EXPECT_EQ(Manager().GetResearchValue(), 300 + 6 * 30);
    EXPECT_EQ(Tickets(), tickets - 5);
    EXPECT_EQ(TextOf("txtFreeADS"), "0/5");

    Tap("packGems/btnBuy");
    EXPECT_FALSE(IsEnabled("packGems/btnBuy"));
    Run("tap packStore/btnBuy");
    Wait(1);
    Tap("btnConfirmPurchase");
    EXPECT_EQ(Manager().GetResearchValue(), 480 + 200 + 900);
    EXPECT_EQ(Player().GetGem(), 99);
}

TEST_F(ResearchPanelTest, AWatchedAdCountsOnThePackAtOnce) {
    // Without tickets the button has to play an ad instead.
    Player().ResourceSave.ConsumeADTicket(Tickets());
    Tap("btnResearchValues");
    Tap("packAds/btnBuy");
    // The free pack does not use up one of the five. The second purchase does, and the label has
    // to show it without the panel being reopened.
    EXPECT_EQ(TextOf("txtFreeADS"), "5/5");
    Tap("packAds/btnBuy");
    EXPECT_EQ(Manager().GetResearchValue(), 300 + 2 * 30);
    EXPECT_EQ(TextOf("txtFreeADS"), "4/5");
}

}  // namespace
}  // namespace velliora
