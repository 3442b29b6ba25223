/*
 * Paints widgets and then looks straight into the painter's triangles and atlas. Area stands for
 * what can be seen: Paint adds up the triangles, so a part that is clipped, hidden or missing
 * changes the sum. TakeUploads hands over what was newly put into the atlas and empties that list,
 * so the next call tells what later frames added.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/ui/WidgetTest.h"

namespace velliora {
namespace {

class PainterTest : public WidgetTest {
protected:
    /// Paints a frame, and returns how many square canvas units its triangles cover.
    float Paint() {
        painter.PaintFrame({});
        float covered = 0;
        for (std::size_t i = 0; i < painter.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return painter.vertices[painter.indices[i + n]].position; };
            // Half the determinant of two sides is the area of a triangle. It has a sign, so one
            // wound the other way would be subtracted.
            covered += Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant() / 2;
        }
        return covered / (Canvas::ScaleFactor() * Canvas::ScaleFactor());
    }

    Painter painter;
};

TEST_F(PainterTest, FillsAndClipsShowTheRightPart) {
    for (const char* fill : {"right", "left", "up", "down", "radial"}) {
        Show(R"({"Rect": {"size": [400, 400], "clip": true}, "children": [{"name": "bar", "Image": {"fill": ")" +
             std::string(fill) + R"("}}]})");
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            The<Image>("bar").SetAmount(amount);
            EXPECT_NEAR(Paint(), 160000 * amount, 1) << fill << ' ' << amount;
        }
        // The bar is full after the last amount. Moved by half its size both ways, it keeps 200 *
        // 200 inside the clip.
        The("bar").SetPosition({200, -200});
        EXPECT_NEAR(Paint(), 40000, 1);
        canvas->Destroy();
    }
}

TEST_F(PainterTest, WhatAPanelHidesIsLeftOutUnlessItShowsThrough) {
    Show(R"({"Rect": {"size": 100}, "Image": {}}, {"name": "panel", "Rect": {"size": 1000}, "Image": {}})");
    EXPECT_NEAR(Paint(), 1000000, 1);
    The<Image>("panel").SetAlpha(0.9f);
    // A panel that shows through hides nothing, so the small image counts again: 1000 * 1000 + 100
    // * 100.
    EXPECT_NEAR(Paint(), 1010000, 1);
    EXPECT_TRUE(painter.cover.IsEmpty());
}

TEST_F(PainterTest, LateFramesStillBringInOneSpriteEach) {
    Show(R"({"each": ["🍔", "🍕"], "Rect": {"size": 100}, "Image": {"sprite": "$item"}})");
    // With every frame reported late, the two sprites come in one after the other: 0, 1, then 2
    // quads of six indices.
    for (const std::size_t quads : {0, 1, 2}) {
        painter.PaintFrame({}, [] { return true; });
        EXPECT_EQ(painter.indices.size(), quads * 6);
    }
}

TEST_F(PainterTest, NothingIsPaintedTwiceAndAFullAtlasStartsAnew) {
    Show(
        R"({"name": "bar", "Rect": {"size": [600, 60]}, "Image": {"radius": 999, "outline": 3}, "Text": {"text": "12"}},
            {"name": "icon", "Rect": {"size": 1000}, "Image": {"sprite": "🍔", "outline": 0}})");
    Paint();
    EXPECT_FALSE(painter.atlas.TakeUploads().empty());
    The<Image>("bar").SetAmount(0.37f);
    const float covered = Paint();
    EXPECT_TRUE(painter.atlas.TakeUploads().empty());

    // Starts with an atlas too small for the three large sprites. Whenever it has to start anew,
    // the same frame must still come out complete, so the area may not change at all.
    painter.atlas.Reset(1024);
    for (const char* sprite : {"🍕", "🍰", "🍹"}) {
        The<Image>("icon").SetSprite(sprite);
        EXPECT_EQ(Paint(), covered);
    }
    EXPECT_GT(painter.atlas.Side(), 1024);
}

TEST_F(PainterTest, ANewPaletteRepaintsOnlyThePicturesOfModels) {
    Show(
        R"({"Rect": {"size": 100}, "Image": {"sprite": "🍔"}}, {"Rect": {"size": 100}, "Image": {"sprite": "Kit/Crate"}},
            {"Rect": {"size": 100}, "Text": {"text": "12"}})");
    // Gives a plain white picture of the size asked for, in place of a rendered model.
    const auto photograph = [](const ModelKey&, int side) { return Bitmap(glm::ivec2(side), Pixel(255)); };
    painter.PaintFrame(photograph);
    EXPECT_GT(painter.atlas.TakeUploads().size(), 3);
    painter.palette = "Snow";
    // The first frame with the new palette uploads the model's picture alone, and the next one
    // nothing.
    for (const std::size_t uploads : {1, 0}) {
        painter.PaintFrame(photograph);
        EXPECT_EQ(painter.atlas.TakeUploads().size(), uploads);
    }
}

TEST_F(PainterTest, EverySpriteInTheTablesStandsForSomething) {
    for (const std::string& name : Sprites::Names()) EXPECT_TRUE(Sprites::Has(name)) << name;
    for (const char* name : {"⚙️", "👩‍🍳"}) EXPECT_TRUE(Sprites::Has(name)) << name;
    for (const char* name : {"", "NoSuchThing?level=2", "🍔🍔"}) EXPECT_FALSE(Sprites::Has(name)) << name;
}

}  // namespace
}  // namespace velliora
