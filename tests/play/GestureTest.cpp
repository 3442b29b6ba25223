/*
 * Crosses window sizes, controls and gestures into one parameterized test. Each case opens the
 * screen that holds its control, takes a snapshot of what the player holds, performs the gesture,
 * waits a second and takes another snapshot. A table row for each control names the fixture method
 * that opens its screen and the function that judges the two snapshots. The first snapshot has to
 * follow the opening, because the opening itself hands out gems or cash.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "support/InterfaceTest.h"

namespace velliora {
namespace {

// Two portrait shapes and a landscape one. The numbers also go into the test names, as in
// 540x960_Upgrade_Tap.
const glm::ivec2 kWindows[] = {{540, 960}, {540, 1260}, {1280, 720}};

/// What a finger does about the point where a tap reaches a control.
enum class Gesture { Tap, Wobble, SwipeAcross, SwipeAlong, PinchIn, PinchOut };
// Indexed by the value of the Gesture, so the names must stay in the order of the enumerators.
constexpr const char* kGestureNames[] = {"Tap", "Wobble", "SwipeAcross", "SwipeAlong", "PinchIn", "PinchOut"};

/// What the player holds.
struct Holdings {
    int gems;
    float cash;
    int powerLevels;
    std::vector<UIPanelType> panels;

    // Compares cash exactly and the panels in order, so a gesture that must do nothing fails on
    // any difference in the four fields.
    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << holdings.gems << " gems, " << holdings.cash << " cash, power levels " << holdings.powerLevels << ", "
         << holdings.panels.size() << " panels";
}

// Needed ahead of Control, which holds a pointer to a member function of a class defined further
// down.
class GestureTest;

/// A control that spends or opens something, and how to tell that it did, once.
struct Control {
    const char* name;
    void (GestureTest::*open)();
    const char* button;
    // Decides whether Cases() tries the two swipes on this control.
    bool isInList;
    // A plain function pointer can carry no captured values, which is why the price and the panel
    // are template arguments below.
    bool (*hasActed)(const Holdings& before, const Holdings& after);
};

template <int kPrice>
bool Bought(const Holdings& before, const Holdings& after) {
    // The exact price tells one purchase from two: from 1000 gems, Bought<100> accepts 900 and
    // refuses 800.
    return after.gems == before.gems - kPrice && after.cash > before.cash;
}

bool Upgraded(const Holdings& before, const Holdings& after) {
    // One level exactly, so a gesture that upgrades twice fails too.
    return after.powerLevels == before.powerLevels + 1 && after.cash < before.cash;
}

template <UIPanelType kPanel>
bool Opened(const Holdings& before, const Holdings& after) {
    // Refuses a panel that was already up before the gesture, and one that is listed twice after
    // it.
    return std::ranges::count(after.panels, kPanel) == 1 && std::ranges::count(before.panels, kPanel) == 0;
}

struct GestureCase {
    glm::ivec2 window;
    // Points into kControls, which lives as long as the program, so the cases can be copied
    // freely.
    const Control* control;
    Gesture gesture;
};

std::string NameOf(const GestureCase& each) {
    return std::to_string(each.window.x) + "x" + std::to_string(each.window.y) + "_" + each.control->name + "_" +
           kGestureNames[static_cast<int>(each.gesture)];
}

void PrintTo(const GestureCase& each, std::ostream* out) {
    *out << NameOf(each);
}

class GestureTest : public InterfaceTest, public testing::WithParamInterface<GestureCase> {
public:
    void SetUp() override {
        // The window has to be in the options before the base class sets up.
        options.width = GetParam().window.x;
        options.height = GetParam().window.y;
        InterfaceTest::SetUp();
    }

    void OpenTimeTravel() {
        FurnishAt(1);
        // Covers either price in the table, 100 or 300, with gems left over that would let a
        // second purchase go through and be noticed.
        Player().AddGem(1000);
        Tap("btnShop");
        Tap("tabTimeTravel");
        Wait(1);
    }
    void OpenPower() {
        FurnishAt(1);
        SetCash(1e6f);
        TapRoom(RoomID::Power);
    }
    void OpenNothing() { FurnishAt(1); }

    static Holdings Now() {
        const IRoomController& power = Room(RoomID::Power);
        // Adds up the levels of all the room's items, so Upgraded need not know which of them the
        // button raises.
        int levels = 0;
        for (int item = 0; item < power.GetTotalModel(); ++item) levels += power.GetLevelItem(item);
        return {Player().GetGem(), Player().GetCash(), levels, UI().ShownPanels()};
    }

    /// In canvas units, and well within a tap's reach of the press.
    static constexpr Vec2 kWobble{6, -4};
    // In canvas units like the wobble; Perform multiplies both by the canvas scale, so 120 becomes
    // 60 on screen at a scale of 0.5.
    static constexpr float kSwipe = 120;

    void Perform(Gesture gesture, const Node& control) {
        const float scale = Canvas::ScaleFactor();
        const Vec2 point = Hand::Reach(control).value();
        const Area bounds = control.Get<Rect>()->ScreenBounds();
        // Both fingers of a pinch stay on the control, so that the first lifts where it pressed.
        const float room = 2 * std::min(point.x - bounds.min.x, bounds.max.x - point.x);
        // For a control from x 100 to 300 pressed at 180, the nearer side is 80 away, so room is
        // 160 and the pinch distances are 48 and 144.
        switch (gesture) {
            case Gesture::Tap: return hand.Tap(point);
            case Gesture::Wobble: return hand.Drag(point, point + kWobble * scale);
            case Gesture::SwipeAcross: {
                // Starts and ends inside the control, so leaving it cannot be what stops the
                // click. A control from x 100 to 300 is swiped from 130 to 270.
                const float margin = 0.15f * bounds.Size().x;
                return hand.Drag({bounds.min.x + margin, point.y}, {bounds.max.x - margin, point.y});
            }
            case Gesture::SwipeAlong: return hand.Drag(point, point + Vec2(0, kSwipe * scale));
            case Gesture::PinchIn: return hand.Pinch(point, 0.3f * room, 0.9f * room);
            case Gesture::PinchOut: return hand.Pinch(point, 0.9f * room, 0.3f * room);
        }
    }

    // Reads `driver` when a frame is asked for, not when the fixture is built.
    Hand hand{[this] { driver->Frame(); }};
};

// The argument of Bought is the price the shop must charge, so a change of price in the game has
// to be made here as well.
const Control kControls[] = {
    {"TimeTravel1H", &GestureTest::OpenTimeTravel, "TimeTrave_1H/buyButton", true, Bought<100>},
    {"TimeTravel24H", &GestureTest::OpenTimeTravel, "TimeTrave_24H/buyButton", true, Bought<300>},
    {"Upgrade", &GestureTest::OpenPower, "btnUpgrade", false, Upgraded},
    {"DockShop", &GestureTest::OpenNothing, "dockButtons/btnShop", false, Opened<UIPanelType::PanelShop>},
    {"DockQuests", &GestureTest::OpenNothing, "dockButtons/btnMission", false, Opened<UIPanelType::PanelQuest>},
};

/// Every control under every gesture but a swipe outside a list, where a drag that ends on a button clicks it as ever.
std::vector<GestureCase> Cases() {
    std::vector<GestureCase> cases;
    for (const glm::ivec2 window : kWindows) {
        for (const Control& control : kControls) {
            for (const Gesture gesture : {Gesture::Tap, Gesture::Wobble, Gesture::SwipeAcross, Gesture::SwipeAlong,
                                          Gesture::PinchIn, Gesture::PinchOut}) {
                const bool isSwipe = gesture == Gesture::SwipeAcross || gesture == Gesture::SwipeAlong;
                // The two listed controls take six gestures and the other three take four, which
                // gives 24 cases a window and 72 in all.
                if (control.isInList || !isSwipe) cases.push_back({window, &control, gesture});
            }
        }
    }
    return cases;
}

// A tap buys, upgrades or opens, even with a small wobble; a swipe through a list or a pinch anywhere never does.
TEST_P(GestureTest, OnlyATapActs) {
    const auto& [window, control, gesture] = GetParam();
    (this->*control->open)();
    const Holdings before = Now();
    Perform(gesture, *Hand::FindShown(control->button).at(0));
    // Gives a tap time to take effect, and an unwanted click time to show up.
    Wait(1);
    const Holdings after = Now();
    if (gesture == Gesture::Tap || gesture == Gesture::Wobble) {
        EXPECT_TRUE(control->hasActed(before, after)) << testing::PrintToString(after);
    } else {
        EXPECT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsControlsAndGestures, GestureTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace velliora
