#include <map>

#include "drive/Hand.h"
#include "drive/play/Bot.h"
#include "engine/gfx/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "progression/tutorials/Tutorials.h"
#include "support/Ground.h"
#include "support/WorldTest.h"
#include "world/CameraMove.h"

namespace velliora {
namespace {

enum class ZoomBy { Pinch, Wheel, Keys };

constexpr float kSmallest = 10, kLargest = 30;
constexpr float kStoryShotSize = 40;
constexpr double kLongestStory = 3600;  // seconds

const glm::ivec2 kWindows[] = {{540, 960}, {540, 1260}, {1280, 720}};

std::string WindowName(glm::ivec2 window) {
    return std::to_string(window.x) + "x" + std::to_string(window.y);
}

std::string InputName(ZoomBy by) {
    constexpr const char* kNames[] = {"Pinch", "Wheel", "Keys"};
    return kNames[static_cast<int>(by)];
}

float Size() {
    return CameraMove::instance->camera->orthographicSize;
}

/// A point of the screen that no widget covers, where the wheel reaches the camera.
Vec2 ClearOfWidgets() {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    for (const float y : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            const Vec2 point = Vec2(x, y) * Input::ScreenSize();
            if (!Widgets::HitAt(widgets, point)) return point;
        }
    }
    ADD_FAILURE() << "widgets cover the whole screen";
    return Input::ScreenSize() / 2.0f;
}

class PlayerZoomTest : public WorldTest, public testing::WithParamInterface<std::tuple<glm::ivec2, ZoomBy>> {
protected:
    void SetUp() override {
        options.width = std::get<0>(GetParam()).x;
        options.height = std::get<0>(GetParam()).y;
    }

    /// Zooms out, or in, further than the limits, by the input of the test, and returns the size of every frame from
    /// the first that the input changed. The first view itself is not the player's doing.
    std::vector<float> ZoomFar(bool out) {
        sizes.clear();
        const float before = Size();
        constexpr int kStrokes = 12;  // each worth 3, against a range of 20 and a first view that may lie outside it
        const float sign = out ? -1 : 1;
        switch (std::get<1>(GetParam())) {
            case ZoomBy::Pinch:
                for (int i = 0; i < kStrokes; ++i)
                    hand.Pinch(Input::ScreenSize() / 2.0f, 250 - 150 * sign, 250 + 150 * sign);
                break;
            case ZoomBy::Wheel:
                for (int i = 0; i < kStrokes; ++i) hand.Wheel(ClearOfWidgets(), 2 * sign);
                break;
            case ZoomBy::Keys: {
                const Key key = out ? Key::KeypadMinus : Key::KeypadPlus;
                Input::Push(KeyEvent{key, true});
                for (int frame = 0; frame < kStrokes * 30; ++frame) Step();
                Input::Push(KeyEvent{key, false});
                break;
            }
        }
        sizes.erase(sizes.begin(), std::ranges::find_if(sizes, [&](float size) { return size != before; }));
        return sizes;
    }

    void Step() {
        driver->Frame();
        sizes.push_back(Size());
    }

    std::vector<float> sizes;
    Hand hand{[this] { Step(); }};
};

// From the first view of the restaurant, in any window: the player zooms from 10 to 30 and no further.
TEST_P(PlayerZoomTest, KeepsFromTenToThirty) {
    Enter();
    const auto withinLimits = testing::Each(testing::AllOf(testing::Ge(kSmallest), testing::Le(kLargest)));
    EXPECT_THAT(ZoomFar(true), withinLimits);
    EXPECT_EQ(Size(), kLargest);
    EXPECT_THAT(ZoomFar(false), withinLimits);
    EXPECT_EQ(Size(), kSmallest);
}

INSTANTIATE_TEST_SUITE_P(WindowsAndInputs, PlayerZoomTest,
                         testing::Combine(testing::ValuesIn(kWindows),
                                          testing::Values(ZoomBy::Pinch, ZoomBy::Wheel, ZoomBy::Keys)),
                         [](const auto& info) {
                             return WindowName(std::get<0>(info.param)) + "_" + InputName(std::get<1>(info.param));
                         });

/// A new player, in each window.
class StoryTest : public WorldTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        options.width = GetParam().x;
        options.height = GetParam().y;
        Launch();
    }
};

// Its opening shot is a forced zoom, which goes wider than a player may.
TEST_P(StoryTest, OpensWiderThanThePlayersLimit) {
    EXPECT_TRUE(WaitUntil([] { return Size() == kStoryShotSize; }, 2)) << Size();
}

// Through the wide shot, the glides and the guest followed from the street, to the view that it ends on.
TEST_P(StoryTest, ShowsGroundToTheEdgesOfEveryFrame) {
    const Ground ground;
    std::map<std::string, int> bareFrames;
    const auto isOver = [] { return Tutorials::instance->IsPassedStory() && !CameraMove::instance->IsGliding(); };
    Bot bot(*driver, [&] {
        for (const std::string& edge : ground.BareEdges(*CameraMove::instance->camera)) ++bareFrames[edge];
    });
    for (double end = Time::UnscaledNow() + kLongestStory; !isOver() && Time::UnscaledNow() < end;) bot.Act();
    EXPECT_TRUE(isOver());
    EXPECT_THAT(bareFrames, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, StoryTest, testing::ValuesIn(kWindows),
                         [](const auto& info) { return WindowName(info.param); });

}  // namespace
}  // namespace velliora
