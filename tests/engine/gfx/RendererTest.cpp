#include "engine/gfx/Renderer.h"

#include "engine/gfx/Lighting.h"
#include "engine/gfx/ModelView.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace velliora {
namespace {

class RendererTest : public EngineTest {
protected:
    glm::ivec3 Middle() {
        const Bitmap picture = renderer.Screenshot();
        return picture.At(picture.size.x / 2, picture.size.y / 2);
    }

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

TEST_F(RendererTest, AnIconFillsItsSquareOnATransparentGround) {
    const Bitmap icon = renderer.Icon({"Kit/Crate"}, 64);
    EXPECT_EQ(icon.At(0, 0), Pixel(0));
    for (const int y : {6, 32, 52}) EXPECT_EQ(icon.At(32, y).a, 255) << y;
}

}  // namespace
}  // namespace velliora
