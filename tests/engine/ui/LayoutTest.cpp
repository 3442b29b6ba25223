/*
 * Checks where widgets end up on a canvas that is 1080 units wide and has 0, 0 in its middle.
 * Tests build widgets from JSON with Show and compare their edges, given as left, bottom, right,
 * top. Changes are laid out by the next frame, or at once by Layout::Rebuild.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTest.h"

namespace velliora {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheWindow) {
    Show(R"({"name": "corner", "at": [-5, 0], "Rect": {"anchor": "top-right", "inset": 20, "size": [100, 50]}},
            {"name": "bar", "Rect": {"anchor": "bottom", "size": [-80, 200]}})");
    // The right edge is 540 - 20 - 5 = 515, and the top is 960 - 20 = 940.
    EXPECT_EQ(Edges("corner"), Vec4(415, 890, 515, 940));
    // A negative size is taken off the full width: 1080 - 80 = 1000.
    EXPECT_EQ(Edges("bar"), Vec4(-500, -960, 500, -760));

    // A taller screen makes the canvas taller, while a wide one leaves these widgets where they
    // were from left to right.
    for (const auto& [screen, top] : {std::pair(Vec2(540, 1260), 1260), std::pair(Vec2(1920, 960), 960)}) {
        Input::SetScreenSize(screen);
        Frames(1);
        EXPECT_EQ(Edges("corner"), Vec4(415, top - 70, 515, top - 20));
        EXPECT_EQ(Edges("bar"), Vec4(-500, -top, 500, 200 - top));
    }
}

TEST_F(LayoutTest, PositionsCarryBetweenSpaces) {
    Show(R"({"name": "panel", "scale": 0.5, "Rect": {"anchor": "bottom-left", "size": 400},
             "children": [{"name": "target", "Rect": {"anchor": "top-right", "size": 100}}]},
            {"name": "mark", "Rect": {"anchor": "top", "pivot": "center", "size": 10}})");
    Rect& mark = The("mark");
    mark.SetPosition(mark.PositionAt(The("target").WorldCenter()));
    EXPECT_EQ(Middle("mark"), Middle("target"));

    // The panel is drawn at half size, so the position must be converted for the mark to stay in
    // place.
    mark.node->SetParent(canvas->Find("panel"), true);
    Frames(1);
    EXPECT_EQ(Middle("mark"), Middle("target"));
}

TEST_F(LayoutTest, NestedLayoutsSettleWithinTheFrame) {
    Show(
        R"({"name": "page", "Rect": {"anchor": "top", "size": [620, 0]}, "Column": {"fit": true, "gap": 10, "padding": 10},
             "children": [
               {"name": "grid", "Grid": {"columns": 3, "gap": 30, "fit": true},
                "children": [{"repeat": 4, "name": "cell${i}", "Image": {}}]},
               {"name": "badge", "Rect": {"free": true, "size": 500}},
               {"name": "row", "Rect": {"size": [0, 50]}, "Row": {"gap": 20},
                "children": [{"Rect": {"size": 80}}, {"name": "rest", "Image": {}}]}]})");
    // Inside its padding the page has 600, so a cell measures (600 - 2 * 30) / 3 = 180 each way.
    // The fourth cell opens the second row, at 950 - 180 - 30 = 740.
    EXPECT_EQ(Edges("cell3"), Vec4(-300, 560, -120, 740));
    EXPECT_EQ(Edges("rest"), Vec4(-200, 500, 300, 550));
    // The sum is 10 + 390 + 10 + 50 + 10, as the free badge takes no room.
    EXPECT_EQ(The("page").Size().y, 470);

    canvas->Find("cell0")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Edges("cell3"), Vec4(120, 770, 300, 950));
    EXPECT_EQ(The("page").Size().y, 260);

    canvas->Find("grid")->Destroy();
    Layout::Rebuild(canvas);
    EXPECT_EQ(Edges("row"), Vec4(-300, 900, 300, 950));
}

TEST_F(LayoutTest, TextsTakeTheRoomOfTheirWords) {
    Show(R"({"name": "pill", "Rect": {"size": [90, 50]}, "Row": {"fit": true, "padding": 20},
             "children": [{"name": "count", "Text": {"text": "1"}}]},
            {"Rect": {"size": [200, 50]}, "Row": {},
             "children": [{"Rect": {"size": 50}}, {"name": "price", "Text": {"text": "1,000,000,000"}}]})");
    // The given 90 is the least width: one digit and its padding need less.
    EXPECT_EQ(The("pill").Size().x, 90);
    The<Text>("count").SetText("1234567890");
    Frames(1);
    EXPECT_FLOAT_EQ(The("pill").Size().x, The<Text>("count").PreferredWidth() + 40);
    // The price gets the 200 - 50 that its neighbour leaves, and its words must still fit.
    EXPECT_FLOAT_EQ(The("price").Size().x, 150);
    EXPECT_FALSE(The<Text>("price").Overflows());
}

}  // namespace
}  // namespace velliora
