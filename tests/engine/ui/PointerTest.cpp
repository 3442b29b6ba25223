/*
 * Plays touches, keys and the wheel against real widgets and checks which of them react. `hand`
 * acts as a player would, by a widget's name or at a spot on the screen, while Input::Push hands
 * in single events where their timing matters. Listen connects every button to `clicks`, so one
 * string tells which buttons were clicked and in what order. The screen is 540 by 960 pixels, with
 * half a pixel to a canvas unit.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetTest.h"

namespace velliora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PointerTest : public WidgetTest {
protected:
    /// Notes the name of every button that is clicked.
    void Listen() {
        for (Button* button : canvas->GetAllInChildren<Button>()) {
            button->clicked.Connect(button, [this, button] { clicks += button->node->name + ' '; });
        }
    }
    // The 30 rows of 100 make the content 3000 high in a view of 600, so it can scroll by 2400.
    void ShowList() {
        Show(R"({"name": "view", "Rect": {"size": 600}, "ScrollView": {}, "children": [
                 {"name": "content", "Rect": {"anchor": "top"}, "Column": {"fit": true},
                  "children": [{"repeat": 30, "name": "row${i}", "Rect": {"size": [0, 100]}, "Button": {}}]}]})");
        Listen();
    }

    std::string clicks;
};

TEST_F(PointerTest, TheFrontmostWidgetTakesTheTap) {
    Show(R"({"name": "lifted", "Canvas": {"order": 1}, "Rect": {"anchor": "top", "size": 100}, "Button": {}},
            {"name": "behind", "Rect": {"size": 200}, "Button": {}},
            {"name": "shade", "Image": {}, "Group": {}},
            {"name": "words", "Text": {"text": "takes no hits"}})");
    Listen();
    // `lifted` comes first in the list, but its own canvas has a higher order, so it lies above
    // `shade`.
    hand.Tap("lifted");
    // A tap on a spot goes to whatever lies there, here `shade`, without complaint. A tap by name
    // throws when another widget would take it.
    hand.Tap(Middle("behind"));
    EXPECT_THAT([&] { hand.Tap("behind"); }, ThrowsMessage<CommandError>(HasSubstr("covered by canvas/shade")));
    EXPECT_EQ(clicks, "lifted ");

    The<Group>("shade").blocksHits = false;
    hand.Tap("canvas/behind");
    The<Button>("behind").SetInteractable(false);
    // The tap still reaches the button, but one that is not interactable gives no click.
    hand.Tap("behind");
    EXPECT_EQ(clicks, "lifted behind ");
}

TEST_F(PointerTest, ATapWithinOneFrameIsSeenAndOneThatSlidesOffIsNot) {
    Show(R"({"name": "button", "Rect": {"size": 200}, "Button": {}})");
    Listen();
    // Both events arrive before a frame runs. The press shows in one frame and the release in the
    // next, so the game can see both.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        Input::Push(TouchEvent{phase, Middle("button")});
    Frames(1);
    EXPECT_TRUE(Input::PointerDown() && Input::IsPointerOverWidget());
    Frames(1);
    EXPECT_TRUE(Input::PointerUp());
    // Pressed on the button but let go elsewhere, so no click follows.
    hand.Drag(Middle("button"), {10, 10});
    EXPECT_EQ(clicks, "button ");
}

TEST_F(PointerTest, AButtonMayDestroyItsOwnRowAndTheNextWaitsForATapOfItsOwn) {
    ShowList();
    Node* row = canvas->Find("row0");
    row->Get<Button>()->clicked.Connect(row, [row] { row->Destroy(); });
    // Read while row0 still exists. Once it is destroyed, row1 moves up to this very spot.
    const Vec2 first = Middle("row0");
    hand.Tap(first);
    // By now row0 is gone, and this tap comes too soon to count for row1.
    hand.Tap(first);
    EXPECT_EQ(clicks, "row0 ");
    Frames(20);
    hand.Tap(first);
    EXPECT_EQ(clicks, "row0 row1 ");
}

TEST_F(PointerTest, TheSecondTapOfADoubleTapMissesAButtonThatTheFirstPutInItsPlace) {
    Show(R"({"name": "free", "Rect": {"size": 200}, "Button": {}},
            {"name": "paid", "Rect": {"size": 200}, "Button": {}})");
    Listen();
    Node* free = canvas->Find("free");
    Node* paid = canvas->Find("paid");
    paid->SetActive(false);
    free->Get<Button>()->clicked.Connect(free, [free, paid] {
        free->SetActive(false);
        paid->SetActive(true);
    });
    const Vec2 spot = Middle("free");
    hand.Tap(spot);
    hand.Tap(spot);
    EXPECT_EQ(clicks, "free ");

    Frames(20);  // A third of a second: the next tap is a tap of its own.
    hand.Tap(spot);
    // One that stays on screen takes every tap, however quick.
    hand.Tap(spot);
    EXPECT_EQ(clicks, "free paid paid ");
}

TEST_F(PointerTest, AScrollViewClipsCoastsAndSpringsBack) {
    ShowList();
    const Rect& content = The("content");
    EXPECT_THAT([&] { hand.Tap("row7"); }, ThrowsMessage<CommandError>(HasSubstr("off screen")));
    // This spot is below the edge of the view, where row7 is clipped, so no button is hit.
    hand.Tap(Middle("row7"));

    // Pulls the content down past its upper end, from where it must spring back to exactly 0.
    hand.Drag(Middle("row0"), Middle("row4"));
    EXPECT_LT(content.Position().y, 0);
    Pass(1);
    EXPECT_EQ(content.Position().y, 0);

    hand.Drag(Middle("row4"), Middle("row2"), true);
    Pass(3);
    // The drag itself covers only the 200 between two rows; the rest is coasting.
    EXPECT_GT(content.Position().y, 400);
    EXPECT_FALSE(The<ScrollView>("view").IsMoving());
    EXPECT_EQ(clicks, "") << "neither a drag nor a tap on a clipped row is a click";

    Input::Push(WheelEvent{-100, Middle("view")});
    Frames(1);
    // However far the wheel turns, scrolling stops at the end: 3000 - 600.
    EXPECT_EQ(content.Position().y, 2400);
    EXPECT_EQ(Input::Pinch(), 0) << "the wheel scrolls or zooms, never both";
    // row1 is far above the view by now, and TryTap must get to it all the same.
    EXPECT_TRUE(hand.TryTap(canvas->Find("row1")));
    EXPECT_EQ(clicks, "row1 ");
}

struct Token : Behaviour, DragHandler, DropHandler {
    // The dragged widget stays under the finger and lies in front, so unless it stops taking hits,
    // the widget beneath would not be found for the drop.
    void OnBeginDrag(const PointerEvent&) override { node->Get<Rect>()->hits = false; }
    void OnDrag(const PointerEvent& event) override { node->SetPosition(node->Position() + Vec3(event.delta, 0)); }
    void OnDrop(const PointerEvent& event) override { log += "took " + event.dragged->name; }
    void OnEndDrag(const PointerEvent&) override { log += "ended"; }

    std::string log;
};

TEST_F(PointerTest, ADraggedWidgetStaysUnderTheFingerAndIsDropped) {
    Show(R"({"name": "b", "at": [300, 200], "Rect": {"size": 100}}, {"name": "a", "Rect": {"size": 100}})");
    const Token* a = canvas->Find("a")->Add<Token>();
    const Token* b = canvas->Find("b")->Add<Token>();
    hand.Drag(Middle("a"), Middle("b"));
    EXPECT_EQ(Edges("a"), Edges("b"));
    EXPECT_EQ(a->log, "ended");
    EXPECT_EQ(b->log, "took a");
}

TEST_F(PointerTest, ATextFieldHoldsTheKeyboardUntilItIsLeft) {
    Show(
        R"({"name": "code", "Rect": {"size": 300}, "TextField": {"limit": 5}, "children": [{"name": "label", "Text": {}}]})");
    hand.Tap("code");
    hand.Type("a<bcdéfg");
    hand.Press(Key::Backspace);
    // The `<` is not accepted, and the limit of 5 then leaves "abcdé". Backspace removes the é
    // whole, though it is two bytes long.
    EXPECT_EQ(The<TextField>("code").Value(), "abcd");

    Input::Push(KeyEvent{Key::Delete, true});
    Frames(1);
    EXPECT_FALSE(Input::KeyDown(Key::Delete)) << "typing must not set off the game's keys";
    // Hiding the field must give the keyboard back, or the game's keys would stay dead.
    canvas->SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(PointerTest, ADropdownChoosesOrClosesOnATapElsewhere) {
    // The template must be known before SetOptions makes a widget from it for each text; the
    // second one is named option1.
    Assets::Templates().Add(Data::Parse(R"({"TestOption": {"Button": {}, "Text": {}}})", "test"));
    Show(R"({"name": "menu", "Rect": {"size": [300, 80]}, "Dropdown": {"option": "TestOption", "options": "list"},
             "children": [{"name": "label", "Text": {}},
                          {"name": "list", "at": [0, -200], "Rect": {"size": 300}, "Canvas": {"order": 1}, "Column": {}}]})");
    Dropdown& menu = The<Dropdown>("menu");
    menu.SetOptions({"soup", "salad"});
    std::vector<int> chosen;
    menu.changed.Connect(&menu, [&](int index) { chosen.push_back(index); });
    hand.Tap("menu");
    hand.Tap("option1");
    hand.Tap("menu");
    EXPECT_TRUE(menu.IsOpen());
    // A corner of the screen, away from the menu and its list: this closes the list and chooses
    // nothing.
    hand.Tap(Vec2(5, 5));
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(chosen, std::vector{1});
}

TEST_F(PointerTest, TheJoystickAndTwoFingersReachTheGame) {
    Show(
        R"({"name": "stick", "Rect": {"size": 200}, "Joystick": {}, "children": [{"name": "knob", "Rect": {"size": 50}}]})");
    Input::Push(TouchEvent{TouchPhase::Began, Middle("stick")});
    Input::Push(TouchEvent{TouchPhase::Began, Middle("stick") + Vec2(50, 0), 1});
    // The finger goes 200 pixels to the left, far beyond the stick, so the axis stops at -1. The
    // two fingers were 50 apart and are now 250, which makes a pinch of 200.
    Input::Push(TouchEvent{TouchPhase::Held, Middle("stick") - Vec2(200, 0)});
    Frames(2);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Pinch(), 200);

    // Lifts the first finger while the second stays down.
    Input::Push(TouchEvent{TouchPhase::Ended, Vec2(0)});
    Frames(2);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_FALSE(Input::PointerHeld()) << "the second finger does not take over";
}

TEST_F(PointerTest, ABubbleFollowsTheSceneAndLiesUnderTheCanvas) {
    Build(R"({"at": [0, 0, -30], "Camera": {"orthographicSize": 20}})");
    Node* bubble = Build(
        R"({"name": "bubble", "at": [5, 10, 0], "turn": 70, "WorldCanvas": {}, "Rect": {"size": 80}, "Button": {}})");
    Show(R"({"name": "shade", "active": false, "Image": {}})");
    // The camera shows 40 units on 960 pixels, which is 24 for each: 270 + 5 * 24 = 390 and 480 +
    // 10 * 24 = 720.
    EXPECT_LT(glm::distance(Hand::Reach(*bubble).value(), Vec2(390, 720)), 0.01f);
    // The 80 canvas units come to 40 pixels in spite of the turn of 70, which would narrow a
    // widget that did not face the camera.
    EXPECT_NEAR(bubble->Get<Rect>()->ScreenBounds().Size().x, 40, 0.01f);
    canvas->Find("shade")->SetActive(true);
    EXPECT_FALSE(Hand::Reach(*bubble));
}

}  // namespace
}  // namespace velliora
