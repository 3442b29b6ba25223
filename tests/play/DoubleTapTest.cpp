#include "agents/staff/Chef.h"
#include "agents/staff/StaffStates.h"
#include "engine/gfx/Camera.h"
#include "progression/quests/QuestManager.h"
#include "support/InterfaceTest.h"
#include "support/SceneSearch.h"

namespace velliora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DoubleTapCase;

class DoubleTapTest : public InterfaceTest, public testing::WithParamInterface<DoubleTapCase> {
public:
    static Vec2 Reach(const Node& node) { return Hand::Reach(node).value(); }
    static Vec2 Reach(const std::string& name) { return Reach(*Hand::FindShown(name).at(0)); }
    static Vec2 OnScreen(const Node& node) { return Vec2(Camera::Main()->WorldToScreenPoint(node.WorldPosition())); }
    using WorldTest::Director;
    static Chef& AChef() { return *All<Chef>().at(0); }
    static int Claims() { return static_cast<int>(Player().GetQuestManager().claimedID.size()); }
    /// Power needs no power to grow.
    static int PowerLevels() {
        const IRoomController& power = Room(RoomID::Power);
        int levels = 0;
        for (int item = 0; item < power.GetTotalModel(); ++item) levels += power.GetLevelItem(item);
        return levels;
    }

    /// As the game opens, with the lobby behind the panel's Build button.
    void BuildPanel() {
        SetCash(1e6f);
        Director().IsPauseGame = false;
        Tap("Table1/Sign");
    }
    void OpenPower() {
        FurnishAt(1);
        SetCash(1e6f);
        TapRoom(RoomID::Power);
    }
    void OpenQuests() {
        FurnishAt(2);
        Tap("btnMission");
        ASSERT_GE(Hand::FindShown("claimBtn").size(), 2u) << "no second claimable row to slide in";
    }
    void PutAChefToSleep() {
        FurnishAt(1);
        CameraMove::instance->FocusRoom(*Room(RoomID::Kitchen).node);
        Wait(1.5);
        Director().IsPauseGame = false;
        AChef().StateMachine().ChangeState(BaseStaffSleep::Instance());
        Wait(0.1);
    }

    Hand hand{[this] { driver->Frame(); }};
};

/// Taps, as quickly as a finger can unless it pauses between them, and what came of them.
struct DoubleTapCase {
    const char* name;
    void (DoubleTapTest::*setUp)();
    std::function<std::vector<Vec2>()> taps;
    double pause;  ///< Seconds between the taps.
    std::function<int()> measure;
    int change;                       ///< What the taps add to the measure.
    std::vector<UIPanelType> panels;  ///< Open afterwards.
};

void PrintTo(const DoubleTapCase& each, std::ostream* out) {
    *out << each.name;
}

TEST_P(DoubleTapTest, TheSecondTapActsOnlyOnWhatTheFirstActedOn) {
    const DoubleTapCase& each = GetParam();
    (this->*each.setUp)();
    const int before = each.measure();
    for (const Vec2 point : each.taps()) {
        hand.Tap(point);
        Wait(each.pause);
    }
    Wait(1);
    EXPECT_EQ(each.measure() - before, each.change);
    EXPECT_EQ(UI().ShownPanels(), each.panels);
}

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
                    DoubleTapCase{"An item, then Upgrade far from it",
                                  &DoubleTapTest::OpenPower,
                                  [] {
                                      return std::vector{
                                          DoubleTapTest::Reach(*Hand::FindShown("rootUIItem").at(0)->Child(1)),
                                          DoubleTapTest::Reach("btnUpgrade")};
                                  },
                                  0,
                                  DoubleTapTest::PowerLevels,
                                  1,
                                  {UIPanelType::PanelRoomInfo}},
                    DoubleTapCase{"A sleeper, then the kitchen under it",
                                  &DoubleTapTest::PutAChefToSleep,
                                  [] { return std::vector(2, DoubleTapTest::OnScreen(*DoubleTapTest::AChef().node)); },
                                  0,
                                  [] { return static_cast<int>(DoubleTapTest::Director()._EmployeeSleeping.size()); },
                                  -1,
                                  {}}));

}  // namespace
}  // namespace velliora
