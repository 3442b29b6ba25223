/*
 * Follows cards from a chest through the reveal and the summary grid into the collection, and from
 * there to an upgrade. Reveal() puts chosen cards through the same earned list that a chest uses,
 * and CountGrid() adds up what the grid shows, so the tests can compare cards won, shown and
 * owned. A last test checks that the fly-in animations end where they should.
 */
#include "progression/cards/CardDataConfig.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression_ui/chests/FlyIns.h"
#include "progression_ui/chests/PanelConfirmOpenChest.h"
#include "support/PanelTest.h"

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"

namespace velliora {
namespace {

class ChestPanelTest : public PanelTest {
protected:
    void SetUp() override { Enter(); }

    static CardManager& Cards() { return *Player().cardManager; }
    static const CardInfo& Card(int id) { return *ProfileManager::Config().cardData->GetCard(id); }

    /// Shows these as if a chest had held them.
    void Reveal(std::vector<CardAmount> won) {
        Player().boxManager->GetEarnedCardList() = std::move(won);
        // The earned list must be filled first, as this call hands it to the collection before the
        // panel shows it.
        Player().boxManager->AddToCardManager();
        Ui().ShowPanelReward(ItemType::FreeChest);
        Wait(2);
    }
    /// Pages through the grid until it closes, and adds up the copies that it showed.
    int CountGrid() {
        int copies = 0;
        // The button disappears with the last page, which ends the loop; if the grid is not open,
        // the count is 0.
        while (IsShown("btnContinue")) {
            for (const Node* label : Hand::FindShown("amountTxt"))
                copies += ParseInt(label->Get<Text>()->GetText()).value();
            Tap("btnContinue");
        }
        return copies;
    }
};

TEST_F(ChestPanelTest, ABoughtChestsCardsAddUpInTheGridAndInTheCollection) {
    // The price is 200 more than the player has, so the button starts disabled, and adding 200
    // leaves exactly 0 after the purchase.
    const int price = Player().GetGem() + 200;
    Ui().ShowConfirmPanel();
    Ui().GetPanel(UIPanelType::PanelConfirmOpenChest)
        ->Get<PanelConfirmOpenChest>()
        ->LoadConfirm("chest_1", "Chest", price, ItemType::AdvancedChest);
    Wait(1);
    EXPECT_EQ(TextOf("desText"), "120 Cards");
    EXPECT_FALSE(IsEnabled("confirmButton"));

    Player().AddGem(200);
    Wait(0.1);
    Tap("confirmButton");
    Tap("skipBtn");
    EXPECT_EQ(CountGrid(), 120);
    EXPECT_EQ(Player().GetGem(), 0);
    EXPECT_THAT(Ui().ShownPanels(), testing::IsEmpty());

    // Owned copies are split over two lists, and only their sum matches the 120 won.
    int owned = 0;
    for (const CardSaveInfor& card : Cards().ownedCards) owned += card.currentAmount;
    for (const CardSaveInfor& card : Cards().ownedChars) owned += card.currentAmount;
    EXPECT_EQ(owned, 120);
}

TEST_F(ChestPanelTest, EachCardIsRevealedWithItsOwnProgressByTapOrByWaiting) {
    // Level 5 is the highest, so card 2 must show no progress and no upgrade alert.
    Cards().ownedCards.push_back({.ID = 2, .level = 5});
    Reveal({{&Card(1), 12}, {&Card(2), 1}, {&Card(3), 4}});
    EXPECT_EQ(TextOf("cardTitleTxt"), "Roller Skates");
    EXPECT_EQ(TextOf("cardAmountTxt"), "12/10");
    EXPECT_TRUE(IsShown("upgradeAlert"));

    Tap("continueBtn");
    EXPECT_EQ(TextOf("cardUpgaredTxt"), "Max level");
    EXPECT_FALSE(IsShown("upgradeAlert"));

    // No tap here: the reveal moves on by itself, first to card 3 and then to the grid, which
    // shows 12 + 1 + 4 = 17 copies.
    Wait(5);
    EXPECT_EQ(TextOf("cardAmountTxt"), "4/10");
    Wait(5);
    EXPECT_EQ(CountGrid(), 17);
}

TEST_F(ChestPanelTest, FifteenCardsTakeTwoPagesAndAnOpeningCutShortLeavesNothingBehind) {
    Reveal({{&Card(20), 50}});
    // Closes the reveal before it finishes. If its 50 copies were left over, the count at the end
    // would be 65 and not 15.
    Ui().CloseAllPopup();

    std::vector<CardAmount> won;
    for (int id = 1; id <= 15; ++id) won.push_back({&Card(id), 1});
    Reveal(won);
    Tap("skipBtn");
    // A page holds eight cards, so fifteen fill one page and leave seven for the second.
    EXPECT_EQ(CountShown("amountTxt"), 8);
    EXPECT_EQ(CountGrid(), 15);
}

TEST_F(ChestPanelTest, ACardIsUpgradedWhileItsCopiesLast) {
    // The first upgrade uses 10 of the 13 copies, leaving 3 of the 25 that the next one needs.
    // Card 2 has plenty of copies but is at its highest level, so just one upgrade button is
    // shown.
    Cards().AddCard(1, 13);
    Cards().ownedCards.push_back({.ID = 2, .level = 5, .currentAmount = 999});
    Tap("btnCardCollection");
    ASSERT_EQ(CountShown("btnUpgrade"), 1);

    Tap("btnUpgrade");
    EXPECT_EQ(TextOf("cardBuff"), "+10%");
    EXPECT_TRUE(IsShown("upgradeDecore"));
    Tap("cardDetailPanel/closeButton");
    EXPECT_EQ(TextOf("cardCount"), "3/25");
    EXPECT_FALSE(IsShown("btnUpgrade"));

    Return();
    EXPECT_EQ(Cards().GetCardLevelByID(1), 2);
}

TEST_F(ChestPanelTest, FlyInsReachTheirPlaces) {
    const Ref<CardReward> card = Instantiate("CardReward", Ui().mainCanvas)->GetInChildren<CardReward>();
    Reward* reward = Instantiate<Reward>("Reward", Ui().mainCanvas);
    card->SetUp(Card(1));
    reward->SetUp(5, "gem", 100, -200);
    // The Ref turns empty once the card has been destroyed, which marks the end of its flight. The
    // reward must still exist then, as its position is read next.
    EXPECT_TRUE(WaitUntil([&] { return !card; }, 15));
    EXPECT_NEAR(reward->node->Get<Rect>()->Position().y, -200, 1);
}

}  // namespace
}  // namespace velliora
