/*
 * Taps two or more points in quick succession, or with a pause between, and checks what the later
 * taps reach once the first has changed the screen. One parameterized test runs a table of cases,
 * which pair a setup with the points to tap, a number to measure and the change expected in it.
 * The setup runs first, then the measure is read, and then the points are worked out from the
 * scene as the setup left it. Static fields carry what two of the setups find over to the table's
 * functions, which have no fixture to ask. At the end the open panels must match as well, and so
 * must the chosen tile if the room panel shows.
 */
#include "agents/staff/Chef.h"
#include "agents/staff/StaffStates.h"
#include "agents/staff/Waiter.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widgets.h"
#include "progression/quests/QuestManager.h"
#include "support/InterfaceTest.h"
#include "support/SceneSearch.h"

namespace velliora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Declared ahead, since the fixture names it as its parameter type while the struct itself holds a
// pointer to a member of the fixture.
struct DoubleTapCase;

/// Seconds: a panel that a tap opens takes a few frames to take taps itself, and a second tap this much later still
/// makes a double tap with the first.
constexpr double kOnceItIsOpen = 0.2;

// The helpers are public and static because the table of cases calls them from outside, without a
// fixture. The setups are ordinary members, reached through a member pointer, since they act on
// the running test's game and hand.
class DoubleTapTest : public InterfaceTest, public testing::WithParamInterface<DoubleTapCase> {
public:
    static Vec2 Reach(const Node& node) { return Hand::Reach(node).value(); }
    // Takes the first match; at(0) throws if nothing of that name is shown, so a missing button
    // fails the test instead of giving a point to tap.
    static Vec2 Reach(const std::string& name) { return Reach(*Hand::FindShown(name).at(0)); }
    // Depends on where the camera stands at the moment of the call, so a setup that moves the
    // camera waits for it before anyone asks for a point.
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }
    static Vec2 OnScreen(const Node& node) { return OnScreen(node.WorldPosition()); }
    /// Where a finger finds that person: the middle of what a tap on them hits.
    static Vec2 Body(const Node& person) { return OnScreen(person.Get<Collider>()->WorldCentre()); }
    using WorldTest::Director;
    // The setup and the taps both ask for the first chef in the list, so the one put to sleep is
    // also the one tapped.
    static Chef& AChef() { return *All<Chef>().at(0); }
    // Waking someone lowers this, hence the negative changes in the table: two woken waiters are
    // -2.
    static int Sleepers() { return static_cast<int>(Director()._EmployeeSleeping.size()); }
    static int Claims() { return static_cast<int>(Player().GetQuestManager().claimedID.size()); }
    // Sums over every item of the room, so an upgrade shows whichever item it went to: levels 1,
    // 1, 2 give 4, and one upgrade makes it 5.
    static int Levels(RoomID id) {
        const IRoomController& room = Room(id);
        int levels = 0;
        for (int item = 0; item < room.GetTotalModel(); ++item) levels += room.GetLevelItem(item);
        return levels;
    }
    /// Power needs no power to grow.
    static int PowerLevels() { return Levels(RoomID::Power); }
    static int LobbyLevels() { return Levels(RoomID::Lobby); }
    // Counts children of the first list shown, from 0. The room panel has to be open, or at(0)
    // throws.
    static Node& Tile(int index) { return *Hand::FindShown("rootUIItem").at(0)->Child(index); }
    /// The room panel's tile that shows itself chosen; -1 for none.
    static int ChosenTile() {
        const std::vector<Node*> tiles = Hand::FindShown("rootUIItem");
        // With no list shown the loop ends before Tile() could ask for one, and the result is -1.
        for (int index = 0; !tiles.empty() && index < tiles[0]->ChildCount(); ++index) {
            if (Tile(index).Get<Image>()->Sprite() == "card-selected") return index;
        }
        return -1;
    }
    /// In pixels.
    static Area Seen(const Node& node) {
        // Collected afresh, as the layout may have changed since the last call. The node's Rect
        // must be among the collected widgets, because the entry found is dereferenced at once.
        const std::vector<PlacedWidget> widgets = Widgets::Collect();
        return std::ranges::find(widgets, node.Get<Rect>(), &PlacedWidget::rect)->Visible();
    }
    /// Just within Upgrade's lower edge, and just within the top of the tile below it, as a finger taps the one and
    /// then at once the other.
    static std::vector<Vec2> UpgradeThenTheTileBelow() {
        const Area upgrade = Seen(*Hand::FindShown("btnUpgrade").at(0));
        const Area tile = Seen(Tile(1));
        // Both points share the tile's middle as their x, so the finger moves straight down
        // between them.
        const float x = tile.Center().x;
        // Screen y grows upwards here: min.y is a lower edge and max.y an upper one. With
        // Upgrade's lower edge at 300 and the tile's top at 290, the taps land at 304 and 284,
        // just 20 pixels apart.
        return {{x, upgrade.min.y + 4}, {x, tile.max.y - 6}};
    }

    /// As the game opens, with the lobby behind the panel's Build button.
    void BuildPanel() {
        SetCash(1e6f);
        Director().IsPauseGame = false;
        Tap("Table1/Sign");
    }
    void OpenPower() {
        FurnishAt(1);
        // Set after furnishing, so the wallet holds this amount whatever furnishing did to it, and
        // upgrades don't fail for want of money.
        SetCash(1e6f);
        TapRoom(RoomID::Power);
    }
    /// The lobby lies where its panel's Upgrade shows.
    void LobbyUnderUpgrade() {
        // Opens the panel once just to learn where its button shows, closes it, and then moves the
        // world until the lobby lies at that spot. A tap there opens the panel, and a second tap
        // at the same point meets Upgrade.
        FurnishAt(1);
        SetCash(1e6f);
        TapRoom(RoomID::Lobby);
        // Must be read while the panel is open; Reach() finds nothing once it has closed.
        upgradeSpot = Reach("btnUpgrade");
        Tap("PanelRoomInfo/btnClose");
        // The drag starts from the lobby's place on screen, which has to be at rest when it is
        // read.
        Wait(1.5);
        hand.Drag(OnScreen(*Room(RoomID::Lobby).node), upgradeSpot);
        Wait(0.5);
        Director().IsPauseGame = false;
    }
    void OpenQuests() {
        FurnishAt(2);
        Tap("btnMission");
        // The case taps the first claim button's spot twice. Without a second claimable row the
        // later tap would have nothing to claim, and a count of 1 would prove nothing.
        ASSERT_GE(Hand::FindShown("claimBtn").size(), 2u) << "no second claimable row to slide in";
    }
    void PutAChefToSleep() {
        FurnishAt(1);
        CameraMove::instance->FocusRoom(*Room(RoomID::Kitchen).node);
        Wait(1.5);
        Director().IsPauseGame = false;
        // Forces the state, so the case need not wait for the chef to tire.
        AChef().StateMachine().ChangeState(BaseStaffSleep::Instance());
        // Gives the new state a few frames to take hold before the test reads Sleepers(), or the
        // sleeper might be missing from the count that the tap is to lower.
        Wait(0.1);
    }
    /// The two waiters that stand nearest each other on open screen, asleep at their posts.
    void PutTwoWaitersToSleep() {
        FurnishAt(1);
        CameraMove::instance->FocusRoom(*Room(RoomID::Lobby).node);
        Wait(1.5);
        Director().IsPauseGame = false;
        std::vector<Waiter*> waiters = All<Waiter>();
        const std::vector<PlacedWidget> widgets = Widgets::Collect();
        // Drops the waiters with a widget over their middle, as a tap there would hit the
        // interface and not the waiter.
        std::erase_if(waiters, [&](const Waiter* waiter) { return Widgets::HitAt(widgets, Body(*waiter->node)); });
        float nearest = std::numeric_limits<float>::max();
        for (Waiter* one : waiters) {
            // Visits every pair in both orders. Comparing with < keeps the first order met, and
            // one != other rules out a waiter's distance of 0 to itself.
            for (Waiter* other : waiters) {
                const float apart = glm::distance(Body(*one->node), Body(*other->node));
                if (one != other && apart < nearest) {
                    nearest = apart;
                    sleepers = {one->node, other->node};
                }
            }
        }
        constexpr float kDoubleTapReach = 60;  // canvas units
        // The distance is in pixels and the reach in canvas units, hence the factor: at a scale of
        // 1.5 the limit is 90 pixels. If fewer than two waiters are left, nearest is still the
        // largest float, so the setup ends here before it touches sleepers.
        ASSERT_LT(nearest, kDoubleTapReach * Canvas::ScaleFactor()) << "no two waiters within a double tap's reach";
        for (Node* sleeper : sleepers) {
            sleeper->Get<Waiter>()->StateMachine().ChangeState(BaseStaffSleep::Instance());
        }
        Wait(0.1);
    }
    void PutAChefToSleepBehindSettings() {
        PutAChefToSleep();
        // Opened last, so the panel lies over a chef who already sleeps. The tap aimed at him must
        // then leave the count as it is.
        Tap("btnSetting");
    }

    // Runs the game through this callback, so frames pass in this test's own driver while the
    // finger moves.
    Hand hand{[this] { driver->Frame(); }};
    // Static so that the table's lambdas can read it; LobbyUnderUpgrade() writes it before they
    // run.
    static inline Vec2 upgradeSpot{0};  ///< Where the room panel's Upgrade shows.
    // Set by PutTwoWaitersToSleep(), and tapped in this order.
    static inline std::array<Node*, 2> sleepers{};
};

/// Taps, as quickly as a finger can unless it pauses between them, and what came of them.
struct DoubleTapCase {
    // Identifies the case in the test's output, through PrintTo().
    const char* name;
    void (DoubleTapTest::*setUp)();
    // A function and not a list of points, because the table is built before any game runs and the
    // places are known only after the setup.
    std::function<std::vector<Vec2>()> taps;
    // Also waited after the last tap.
    double pause;  ///< Seconds between the taps.
    std::function<int()> measure;
    int change;                       ///< What the taps add to the measure.
    // Compared as a whole vector, so the order counts, and an empty one means that no panel may be
    // open.
    std::vector<UIPanelType> panels;  ///< Open afterwards.
    int chosenTile = 0;               ///< In the room panel, if it is open.
};

// GoogleTest finds this by argument-dependent lookup and would otherwise print the struct's raw
// bytes.
void PrintTo(const DoubleTapCase& each, std::ostream* out) {
    *out << each.name;
}

TEST_P(DoubleTapTest, ATapReachesWhatIsUnderItIfThatWasThereToTapAtTheTapBefore) {
    const DoubleTapCase& each = GetParam();
    (this->*each.setUp)();
    // Read after the setup, which may itself change the measure; the expected change covers the
    // taps alone.
    const int before = each.measure();
    // The range is evaluated once, before the first tap. Later points therefore stay where things
    // were then, even if a tap closes the panel or slides another row in.
    for (const Vec2 point : each.taps()) {
        hand.Tap(point);
        Wait(each.pause);
    }
    // Lets panels finish opening or closing before they are compared.
    Wait(1);
    EXPECT_EQ(each.measure() - before, each.change);
    EXPECT_EQ(UI().ShownPanels(), each.panels);
    // Cases that leave the room panel closed have no tile to check, and their chosenTile is
    // ignored.
    if (!Hand::FindShown("rootUIItem").empty()) {
        EXPECT_EQ(ChosenTile(), each.chosenTile);
    }
}

// Some cases repeat the same taps with a pause, and the difference is the point. Two taps on Claim
// make 1 claim at once but 2 with 0.6 s between them, as the second row was not there at the first
// tap. The lobby's Upgrade likewise gains 0 levels after 0.2 s and 1 after 0.6 s. Four quick taps
// on Power's Upgrade all count, since that button was there all along.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleTapTest,
    testing::Values(DoubleTapCase{"Build, then the lobby behind the closed panel",
                                  &DoubleTapTest::BuildPanel,
                                  [] { return std::vector(2, DoubleTapTest::Reach("btnBuild")); },
                                  0,
                                  [] { return static_cast<int>(DoubleTapTest::Director().IsOpen(RoomID::Table1)); },
                                  1,
                                  {}},
                    DoubleTapCase{"Claim, then the next row that slides under the finger",
                                  &DoubleTapTest::OpenQuests,
                                  [] { return std::vector(2, DoubleTapTest::Reach("claimBtn")); },
                                  0,
                                  DoubleTapTest::Claims,
                                  1,
                                  {UIPanelType::PanelQuest}},
                    DoubleTapCase{"Claim, and after a pause the next row",
                                  &DoubleTapTest::OpenQuests,
                                  [] { return std::vector(2, DoubleTapTest::Reach("claimBtn")); },
                                  0.6,
                                  DoubleTapTest::Claims,
                                  2,
                                  {UIPanelType::PanelQuest}},
                    DoubleTapCase{"Upgrade, four times over from the first level to the top",
                                  &DoubleTapTest::OpenPower,
                                  [] { return std::vector(4, DoubleTapTest::Reach("btnUpgrade")); },
                                  0,
                                  DoubleTapTest::PowerLevels,
                                  4,
                                  {UIPanelType::PanelRoomInfo}},
                    DoubleTapCase{"Upgrade, then at once the tile below it",
                                  &DoubleTapTest::OpenPower,
                                  DoubleTapTest::UpgradeThenTheTileBelow,
                                  0,
                                  DoubleTapTest::PowerLevels,
                                  1,
                                  {UIPanelType::PanelRoomInfo},
                                  1},
                    DoubleTapCase{"Upgrade, and after a pause the tile below it",
                                  &DoubleTapTest::OpenPower,
                                  DoubleTapTest::UpgradeThenTheTileBelow,
                                  0.6,
                                  DoubleTapTest::PowerLevels,
                                  1,
                                  {UIPanelType::PanelRoomInfo},
                                  1},
                    DoubleTapCase{"The tile below Upgrade, then at once Upgrade",
                                  &DoubleTapTest::OpenPower,
                                  [] {
                                      std::vector<Vec2> taps = DoubleTapTest::UpgradeThenTheTileBelow();
                                      // Tile first, Upgrade second. Both were on screen before the
                                      // first tap, so both must work: tile 1 is chosen and one
                                      // level is gained.
                                      std::ranges::reverse(taps);
                                      return taps;
                                  },
                                  0,
                                  DoubleTapTest::PowerLevels,
                                  1,
                                  {UIPanelType::PanelRoomInfo},
                                  1},
                    DoubleTapCase{"The lobby, then the Upgrade of its panel under the finger",
                                  &DoubleTapTest::LobbyUnderUpgrade,
                                  [] { return std::vector(2, DoubleTapTest::upgradeSpot); },
                                  kOnceItIsOpen,
                                  DoubleTapTest::LobbyLevels,
                                  0,
                                  {UIPanelType::PanelRoomInfo}},
                    DoubleTapCase{"The lobby, and after a pause the Upgrade of its panel",
                                  &DoubleTapTest::LobbyUnderUpgrade,
                                  [] { return std::vector(2, DoubleTapTest::upgradeSpot); },
                                  0.6,
                                  DoubleTapTest::LobbyLevels,
                                  1,
                                  {UIPanelType::PanelRoomInfo}},
                    DoubleTapCase{"An item, then Upgrade far from it",
                                  &DoubleTapTest::OpenPower,
                                  [] {
                                      // Both places are taken while the panel is still untouched.
                                      return std::vector{
                                          DoubleTapTest::Reach(*Hand::FindShown("rootUIItem").at(0)->Child(1)),
                                          DoubleTapTest::Reach("btnUpgrade")};
                                  },
                                  0,
                                  DoubleTapTest::PowerLevels,
                                  1,
                                  {UIPanelType::PanelRoomInfo},
                                  1},
                    DoubleTapCase{"A sleeper, then the kitchen under it",
                                  &DoubleTapTest::PutAChefToSleep,
                                  [] { return std::vector(2, DoubleTapTest::OnScreen(*DoubleTapTest::AChef().node)); },
                                  0,
                                  DoubleTapTest::Sleepers,
                                  -1,
                                  {}},
                    DoubleTapCase{"A sleeper, then at once the sleeper beside it",
                                  &DoubleTapTest::PutTwoWaitersToSleep,
                                  [] {
                                      // Both bodies are located while both waiters still sleep, so
                                      // waking the first can't shift the second point.
                                      return std::vector{DoubleTapTest::Body(*DoubleTapTest::sleepers[0]),
                                                         DoubleTapTest::Body(*DoubleTapTest::sleepers[1])};
                                  },
                                  0,
                                  DoubleTapTest::Sleepers,
                                  -2,
                                  {}},
                    DoubleTapCase{"A sleeper behind Settings, through the panel",
                                  &DoubleTapTest::PutAChefToSleepBehindSettings,
                                  [] { return std::vector{DoubleTapTest::OnScreen(*DoubleTapTest::AChef().node)}; },
                                  0,
                                  DoubleTapTest::Sleepers,
                                  0,
                                  {UIPanelType::PanelSetting}}));

}  // namespace
}  // namespace velliora
