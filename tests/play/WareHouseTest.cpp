/*
 * Plays the warehouse board through its panel: a simulated hand drags, taps and creates items, and
 * the tests read back the board, the labels, the wallet and the stored list. Open fills
 * wareHouseMaterialSaves before it taps the panel open, so that the panel starts from the given
 * items. Cell and Middle read positions off the screen, so Create and Drag wait 0.3 seconds for
 * movement to settle before the next look. A Launch in the middle of a test starts the game again
 * and shows what was really stored.
 */
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "support/PanelTest.h"
#include "warehouse/WareHouseManager.h"
#include "warehouse/panels/WareHouseSlotMaterial.h"

namespace velliora {
namespace {

using enum WareHouseMaterialType;
using testing::ElementsAre;

class WareHouseBoardTest : public PanelTest {
protected:
    void Open(std::vector<WareHouseMaterialSave> items = {}) {
        Enter();
        WareHouse().wareHouseMaterialSaves = std::move(items);
        Reopen();
    }
    void Reopen() { Tap("btnWareHouse"); }
    void Create(const std::string& kind, int times) {
        for (int i = 0; i < times; ++i) Run("tap tab" + kind);
        Wait(0.3);
    }

    static Vec2 Middle(const Node& node) { return node.Get<Rect>()->ScreenBounds().Center(); }
    // The panel must be open: at(0) throws when no cell of that name is shown.
    static Vec2 Cell(int index) { return Middle(*Hand::FindShown("cell" + std::to_string(index)).at(0)); }
    void Drag(Vec2 from, Vec2 to) {
        hand.Drag(from, to);
        Wait(0.3);
    }
    void Drag(int from, int to) { Drag(Cell(from), Cell(to)); }

    /// What is seen on the first cells: an item's sprite, or "".
    static std::vector<std::string> Board(int cells) {
        std::vector<std::string> board(cells);
        for (const auto* item : Hand::FindShown("board").at(0)->GetAllInChildren<WareHouseSlotMaterial>()) {
            for (int i = 0; i < cells; ++i) {
                if (item->activate && glm::distance(Middle(*item->node), Cell(i)) < 1)
                    board[i] += item->myMaterial->icon;
            }
        }
        return board;
    }

    Hand hand{[this] { driver->Frame(); }};
};

TEST_F(WareHouseBoardTest, ItemsMergeSwapMoveAndSellAndOutliveAKill) {
    Open({{Melon, 3}, {Biscuit, 3}, {Melon, 3}, {Sushi, 1}});
    // Different items swap. The next drag puts Melon3 on Melon3, which merges them into a Melon4
    // on the target cell 2 and frees cell 1.
    Drag(0, 1);
    EXPECT_THAT(Board(5), ElementsAre("Biscuit3", "Melon3", "Melon3", "Sushi1", ""));
    Drag(1, 2);
    EXPECT_EQ(TextOf("wareHouseDetailPanel/txtTitle"), "Melon (Level 4)");
    Drag(3, 4);
    // Dropped outside the grid, the Biscuit returns to cell 0. The Candy created next then takes
    // cell 1, the first free one.
    Drag(Cell(0), Cell(0) + Vec2(0, 150));  // off the board
    Tap("tabCandy");
    EXPECT_THAT(Board(5), ElementsAre("Biscuit3", "Candy1", "Melon4", "", "Sushi1"));

    const int reputation = Player().GetResearchValue();
    hand.Tap(Cell(0));
    Wait(0.3);
    Run("tap btnSale");
    // Starts again straight after the sale, with no wait between, so both the sale and its 4
    // points must already be stored.
    Launch("Level1");
    EXPECT_EQ(Player().GetResearchValue(), reputation + 4);
    Wait(1);
    Reopen();
    // Cells are not kept across a start: the remaining items fill the board from cell 0 in list
    // order, and the gaps close.
    EXPECT_THAT(Board(4), ElementsAre("Melon4", "Sushi1", "Candy1", ""));
}

TEST_F(WareHouseBoardTest, ADraggedItemStaysUnderTheFinger) {
    // The sizes cover the base screen, a taller shape and a doubled resolution, since an error in
    // converting pointer to panel coordinates may show in just one of them.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {1080, 1920}}) {
        SCOPED_TRACE(height);
        options.width = width;
        options.height = height;
        Open({{Melon, 1}});
        const Node& item = *Hand::FindShown("board/item0").at(0);
        // The item is gripped off its centre, and that offset must last through the drag; an item
        // that jumped to centre itself under the pointer would fail.
        const Vec2 grip{9, -7};
        int held = 0;
        Hand watching([&] {
            driver->Frame();
            // Skips frames until the pointer is 40 away from the start, so the beginning of the
            // drag is not judged.
            if (!Input::PointerHeld() || glm::distance(Input::PointerPosition(), Cell(0)) < 40) return;
            ++held;
            EXPECT_LT(glm::distance(Middle(item) + grip, Input::PointerPosition()), 0.1f);
        });
        watching.Drag(Cell(0) + grip, Cell(35));
        // Without this the test would pass even if no frame had been checked.
        EXPECT_GT(held, 3);
    }
}

TEST_F(WareHouseBoardTest, CreatingStopsAtTheCooldownAndAtNoEnergy) {
    Open();
    Player().AddGem(100);
    const int gems = Player().GetGem();
    // Ten creations of a kind succeed and the eleventh meets the cooldown.
    Create("Melon", 11);
    EXPECT_EQ(TextOf("txtFail"), "Cooling down…");
    EXPECT_EQ(TextOf("txtCoolDownPrice"), "17");
    Tap("btnGemPay");
    EXPECT_EQ(Player().GetGem(), gems - 17);

    // The banner of a board that was closed under it must not keep the next one away.
    Tap("PanelWareHouse/btnExit");
    Reopen();
    Create("Melon", 10);
    // The Sushi cooldown would also start at the eleventh tap, but energy runs out first: 10 + 10
    // + 10 creations have used it up, which leaves 30 items.
    Create("Sushi", 11);
    EXPECT_EQ(TextOf("txtFail"), "Out of energy");
    EXPECT_EQ(WareHouse().wareHouseMaterialSaves.size(), 30u);

    Tap("btnAddEnergy");
    Tap("btnGem");
    EXPECT_EQ(Player().GetGem(), gems - 37);
    Wait(2);
    // Six more fill the 36 cells and the seventh is refused. The refusal costs no energy: the 10
    // bought less 6 leaves 4, and the advert below brings that to 14.
    Create("Candy", 7);
    EXPECT_EQ(TextOf("txtFail"), "The board is full");
    EXPECT_EQ(WareHouse().currentEnergy, 4);

    Tap("btnAddEnergy");
    Tap("btnWatch");
    Wait(6);
    EXPECT_EQ(TextOf("txtEnergyCount"), "14");
    Wait(180);
    EXPECT_EQ(WareHouse().GetCountCreate(Sushi), 10);
}

TEST_F(WareHouseBoardTest, TheCooldownShowsTheBadgeOfItsOwnKind) {
    Open({{Sushi, 1}, {Melon, 1}});
    const auto badge = [] { return Hand::FindShown("imgIconType").at(0)->Get<Image>()->Sprite(); };
    const auto tapped = [&](int cell) {
        hand.Tap(Cell(cell));
        Wait(0.3);
        return badge();
    };
    const std::string sushi = tapped(0);
    // Makes sure that the two badges differ, or the last check would prove nothing. It also leaves
    // the Melon selected, so the cooldown has to switch the badge back to Sushi.
    ASSERT_NE(tapped(1), sushi);
    Create("Sushi", 11);
    EXPECT_EQ(TextOf("wareHouseDetailPanel/txtTitle"), "Sushi");
    EXPECT_EQ(badge(), sushi);
}

TEST_F(WareHouseBoardTest, ChestsPayWhatTheyShow) {
    Open({{Potato, 5}, {Potato, 5}});
    Drag(0, 1);
    EXPECT_THAT(Board(2), ElementsAre("", ""));
    EXPECT_EQ(TextOf("txtWareHouseChestCount"), "1");
    // With the chest from the merge this makes 11, exactly enough for one opening of ten and one
    // of a single chest.
    WareHouse().ChangeWareHouseChest(10);
    Tap("btnShowOpenChestPanel");

    for (const char* button : {"btnOpenX10Chest", "btnOpenX1Chest"}) {
        const auto wallet = [] {
            return std::array{Player().GetGem(), ToInt(Player().GetCash()), Player().GetResearchValue()};
        };
        const auto before = wallet();
        Run(std::string("tap ") + button);
        // Read right after the tap, because the reward is paid at once while the reveal is still
        // running. The labels that appear later must match these differences, in whatever order.
        const auto after = wallet();
        std::vector<std::string> gained, shown;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (after[i] != before[i]) gained.push_back("+" + ToText(after[i] - before[i]));
        }
        EXPECT_FALSE(IsShown("wareHouseOpenChestPanel/btnExit"));
        ASSERT_TRUE(WaitUntil([] { return IsShown("wareHouseOpenChestPanel/btnExit"); }, 15));
        for (const Node* label : Hand::FindShown("trsWrapItem/txtCount"))
            shown.push_back(label->Get<Text>()->GetText());
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(gained));
    }
    Tap("btnTabToClose");
    EXPECT_EQ(TextOf("txtWareHouseChestCount"), "0");
}

TEST_F(WareHouseBoardTest, ARevealThatIsCutShortLosesNothingAndBlocksNothing) {
    Open();
    WareHouse().ChangeWareHouseChest(2);
    Tap("btnShowOpenChestPanel");
    Tap("btnOpenX1Chest");
    Wait(1);
    // Closes the panel in the middle of the reveal. The second chest must still open afterwards,
    // and the rewards must outlast a start that enters no world.
    Ui().CloseAllPopup();
    Reopen();
    Tap("btnShowOpenChestPanel");
    Run("tap btnOpenX1Chest");

    const int reputation = Player().GetResearchValue();
    EXPECT_GE(reputation, 200);
    Launch(kNoWorld);
    EXPECT_EQ(Player().GetResearchValue(), reputation);
    EXPECT_EQ(WareHouse().wareHouseChest, 0);
}

}  // namespace
}  // namespace velliora
