#include "engine/gfx/Renderer.h"

#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/gfx/Camera.h"
#include "engine/gfx/Lighting.h"
#include "engine/gfx/ModelView.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

/// Rows of crates on a lawn, and one that is carried, seen by the camera "Eye".
constexpr std::string_view kCrateYard = R"({"children": [
        {"name": "Eye", "turn": [40, 45, 0], "Camera": {"orthographicSize": 6}},
        {"use": "Kit/Prop", "model": "Kit/Lawn"},
        {"repeat": 25, "use": "Kit/Prop", "name": "Crate${i}", "model": "Kit/Crate",
         "at": ["=i % 5 * 3 - 6", 0, "=floor(i / 5) * 3 - 6"]},
        {"at": [0.6, 0, 0.3], "ModelView": {"model": "Kit/Crate", "moving": true}}]})";

class RendererTest : public EngineTest {
protected:
    glm::ivec3 Middle() {
        const Bitmap picture = renderer.Screenshot();
        return picture.At(picture.size.x / 2, picture.size.y / 2);
    }

    /// How many pixels of the window's next frame differ clearly from a frame drawn from scratch. Edges may be smoothed
    /// or not, but nothing may be missing or misplaced.
    int WrongPixels() {
        const Bitmap kept = renderer.Snapshot();
        const Bitmap fresh = Renderer().Snapshot();
        int wrong = 0;
        for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
            wrong += std::abs(kept.pixels[i].r - fresh.pixels[i].r) > 70;
        }
        return wrong;
    }

#ifdef __SANITIZE_ADDRESS__
    // The software rasteriser leaves what it compiles for the first draws unfreed, where no suppression can name it.
    const __lsan::ScopedDisabler driversOwnLeaks;
#endif
    Window context = Window::Offscreen();
    Renderer renderer;
};

TEST_F(RendererTest, ShowsTheSceneAsItChanges) {
    Node* scene = Build(R"({"Lighting": {}, "children": [
        {"at": [0, 0.4, 0], "turn": [40, 45, 0], "Camera": {"orthographicSize": 5}},
        {"use": "Kit/Prop", "model": "Kit/Lawn"},
        {"use": "Kit/Prop", "name": "Crate", "model": "Kit/Crate", "turn": 30}]})");
    ModelView& crate = *scene->Find("Crate")->Get<ModelView>();
    const Bitmap first = renderer.Screenshot();
    const glm::ivec3 wood = Middle();
    EXPECT_GT(wood.r, wood.g);

    crate.emission = 0.3f;
    EXPECT_GT(Middle().b, wood.b + 50);
    crate.emission = 0;

    crate.node->SetActive(false);
    const glm::ivec3 grass = Middle();
    EXPECT_GT(grass.g, grass.r + 30);

    crate.node->SetActive(true);
    EXPECT_TRUE(renderer.Screenshot().pixels == first.pixels);

    Lighting::instance->intensity = 0;
    Frames(1);
    EXPECT_LT(Middle().r, wood.r * 2 / 3);
}

TEST_F(RendererTest, TheWindowKeepsUpWithPansHighlightsAndChanges) {
    Node* scene = Build(kCrateYard);
    constexpr int kEdgePixels = 300;
    renderer.Draw();

    Node& eye = *scene->Find("Eye");
    for (const Vec3 move : {Vec3(1.3f, 0, 0.2f), Vec3(-2.1f, 0, 0.4f), Vec3(0.3f, 0, -1.7f)}) {
        eye.SetPosition(eye.Position() + move);
        renderer.Draw();
    }
    EXPECT_LT(WrongPixels(), kEdgePixels);

    scene->Find("Crate11")->Get<ModelView>()->emission = 0.6f;
    EXPECT_LT(WrongPixels(), kEdgePixels);

    scene->Find("Crate12")->SetActive(false);
    renderer.Screenshot();  // waits for the shadow to be baked away
    for (int frame = 0; frame < 20; ++frame) renderer.Draw();
    EXPECT_LT(WrongPixels(), kEdgePixels);
}

TEST_F(RendererTest, APinchStretchesThePictureAndComesToRestOnTheOneDrawnFromScratch) {
    Node* scene = Build(kCrateYard);
    Node& eye = *scene->Find("Eye");
    Camera& lens = *eye.Get<Camera>();
    constexpr int kFramesToRest = 40;  // for the bands that draw the picture anew, then for those that smooth it
    constexpr int kBlurredPixels = 2000;
    const auto rested = [](Renderer& drawer) {
        for (int frame = 0; frame < kFramesToRest; ++frame) drawer.Draw();
        return drawer.Snapshot();
    };
    rested(renderer);

    // Out a little at a time, out by much at once, and in past where it started, drifting sideways; a pause on the way
    // lets the fingers rest. A stretched picture is blurred at its edges.
    for (const float size : {6.1f, 6.3f, 6.6f, 7.0f, 7.4f, 7.4f, 7.5f, 11.0f, 9.0f, 7.0f, 5.5f, 4.2f, 3.5f, 3.4f}) {
        lens.orthographicSize = size;
        eye.SetPosition(eye.Position() + Vec3(0.05f, 0, 0.02f));
        EXPECT_LT(WrongPixels(), kBlurredPixels) << size;
    }

    const Bitmap afterPinch = rested(renderer);
    Renderer fresh;
    EXPECT_TRUE(afterPinch.pixels == rested(fresh).pixels);
}

TEST_F(RendererTest, ANewSceneShowsEverySpriteFromItsFirstSeenFrame) {
    // More icons than a frame of a running scene has time to paint.
    Assets::Templates().Add(Data::Parse(R"({"IconWall": {"Canvas": {}, "children": [{
        "each": ["🍔", "🍕", "🍰", "🍹", "🍣", "🍩", "🍪", "🍫", "🍿", "🥐", "🥗", "🥨", "🥞", "🧀", "🍇", "🍉",
                 "🍌", "🍍", "🍎", "🍒", "🍓", "🥝", "🥥", "🥑", "🌽", "🥕", "🍄", "🥜", "🍞", "🥩", "🍗", "🥓",
                 "🌭", "🌮", "🌯", "🥚", "🍳", "🥘", "🍲", "🍜", "🍝", "🍠", "🍢", "🍤", "🍥", "🍡", "🥟", "🥠"],
        "at": ["=i % 6 * 170 - 425", "=floor(i / 6) * 170 - 600", 0],
        "Rect": {"size": 160}, "Image": {"sprite": "$item"}}]}})",
                                        "test"));
    Build(R"({"Canvas": {}, "children": [{"Rect": {"size": 300}, "Image": {"sprite": "⚙️"}}]})");
    const Bitmap before = renderer.Snapshot();

    Scenes::Load("IconWall");
    Frames(1);
    // Drawn before its first-frame hooks, it is not shown yet.
    EXPECT_TRUE(renderer.Snapshot().pixels == before.pixels);
    Bitmap first = before;
    for (int frame = 0; frame < 20 && first.pixels == before.pixels; ++frame) {
        Frames(1);
        first = renderer.Snapshot();
    }
    EXPECT_FALSE(first.pixels == before.pixels);
    EXPECT_TRUE(first.pixels == renderer.Screenshot().pixels);
}

TEST_F(RendererTest, AnIconFillsItsSquareOnATransparentGround) {
    const Bitmap icon = renderer.Icon({"Kit/Crate"}, 64);
    EXPECT_EQ(icon.At(0, 0), Pixel(0));
    for (const int y : {6, 32, 52}) EXPECT_EQ(icon.At(32, y).a, 255) << y;
}

}  // namespace
}  // namespace velliora
