#include <map>

#include "drive/Hand.h"
#include "drive/play/Bot.h"
#include "engine/gfx/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"
#include "progression/tutorials/Tutorials.h"
#include "support/Ground.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"

namespace velliora {
namespace {

enum class ZoomBy { Pinch, Wheel, Keys };
/// What may hold the camera where it is.
enum class Hold { Nothing, Shop, Settings, Quests, StoryShot };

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

std::string HoldName(Hold hold) {
    constexpr const char* kNames[] = {"Nothing", "Shop", "Settings", "Quests", "StoryShot"};
    return kNames[static_cast<int>(hold)];
}

void PrintTo(ZoomBy by, std::ostream* out) {
    *out << InputName(by);
}

void PrintTo(Hold hold, std::ostream* out) {
    *out << HoldName(hold);
}

float Size() {
    return CameraMove::instance->camera->orthographicSize;
}

/// A point of the screen that no widget covers, where the wheel reaches the camera; none where widgets cover it all.
std::optional<Vec2> ClearOfWidgets() {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    for (const float y : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            const Vec2 point = Vec2(x, y) * Input::ScreenSize();
            if (!Widgets::HitAt(widgets, point)) return point;
        }
    }
    return std::nullopt;
}

/// The world, zoomed by the player's hand.
class ZoomTest : public WorldTest {
protected:
    /// Pinches, turns the wheel or holds a key, that many strokes over, each worth a size of 3. Zooming out shows
    /// more. The wheel turns where no widget covers the screen, or, behind a panel that covers it all, over the panel.
    void Zoom(ZoomBy by, bool out, int strokes) {
        const float sign = out ? -1 : 1;
        switch (by) {
            case ZoomBy::Pinch:
                for (int i = 0; i < strokes; ++i)
                    hand.Pinch(Input::ScreenSize() / 2.0f, 250 - 150 * sign, 250 + 150 * sign);
                break;
            case ZoomBy::Wheel:
                for (int i = 0; i < strokes; ++i)
                    hand.Wheel(ClearOfWidgets().value_or(Input::ScreenSize() / 2.0f), 2 * sign);
                break;
            case ZoomBy::Keys: {
                const Key key = out ? Key::KeypadMinus : Key::KeypadPlus;
                Input::Push(KeyEvent{key, true});
                for (int frame = 0; frame < strokes * 30; ++frame) Step();
                Input::Push(KeyEvent{key, false});
                break;
            }
        }
    }

    void Step() {
        driver->Frame();
        sizes.push_back(Size());
    }

    std::vector<float> sizes;  ///< The camera's size after each frame.
    Hand hand{[this] { Step(); }};
};

class PlayerZoomTest : public ZoomTest, public testing::WithParamInterface<std::tuple<glm::ivec2, ZoomBy>> {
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
        EXPECT_TRUE(std::get<1>(GetParam()) != ZoomBy::Wheel || ClearOfWidgets()) << "widgets cover the whole screen";
        // 12 strokes, against a range of 20 and a first view that may lie outside it.
        Zoom(std::get<1>(GetParam()), out, 12);
        sizes.erase(sizes.begin(), std::ranges::find_if(sizes, [&](float size) { return size != before; }));
        return sizes;
    }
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

/// The player zooms by one of the ways, while something may hold the camera.
class HeldZoomTest : public ZoomTest, public testing::WithParamInterface<std::tuple<Hold, ZoomBy>> {
protected:
    void SetUp() override {
        // No interstitial gets between a tap and its panel.
        WriteFile("remote_config.json",
                  R"({"remote_interstital_rate_time": 100000, "remote_interstital_rate_time2": 100000})");
        const Hold hold = std::get<0>(GetParam());
        if (hold == Hold::StoryShot) {
            Launch();
            ASSERT_TRUE(WaitUntil([] { return Size() == kStoryShotSize; }, 2));
            return;
        }
        Enter();
        if (hold == Hold::Nothing) return;
        constexpr std::pair<Hold, const char*> kButtons[] = {
            {Hold::Shop, "btnShop"}, {Hold::Settings, "btnSetting"}, {Hold::Quests, "btnMission"}};
        Run(std::string("tap ") + std::ranges::find(kButtons, hold, &std::pair<Hold, const char*>::first)->second);
        Wait(1);
        ASSERT_EQ(UIManager::instance->ShownPanels().size(), 1u);
    }
};

// It zooms where it may be dragged: not behind a panel, nor through the story's shots.
TEST_P(HeldZoomTest, ZoomsOnlyWhereTheCameraMayBeDragged) {
    const auto [hold, by] = GetParam();
    const float before = Size();
    Zoom(by, false, 3);
    if (hold == Hold::Nothing) {
        EXPECT_LT(Size(), before);
    } else {
        EXPECT_THAT(sizes, testing::Each(before));
    }
}

INSTANTIATE_TEST_SUITE_P(
    HoldsAndInputs, HeldZoomTest,
    testing::Values(std::tuple(Hold::Nothing, ZoomBy::Pinch), std::tuple(Hold::Nothing, ZoomBy::Wheel),
                    std::tuple(Hold::Nothing, ZoomBy::Keys), std::tuple(Hold::Shop, ZoomBy::Pinch),
                    std::tuple(Hold::Shop, ZoomBy::Wheel), std::tuple(Hold::Shop, ZoomBy::Keys),
                    std::tuple(Hold::Settings, ZoomBy::Pinch), std::tuple(Hold::Settings, ZoomBy::Wheel),
                    std::tuple(Hold::Settings, ZoomBy::Keys), std::tuple(Hold::Quests, ZoomBy::Pinch),
                    std::tuple(Hold::Quests, ZoomBy::Wheel), std::tuple(Hold::Quests, ZoomBy::Keys),
                    // Two fingers on the story's words would move it on.
                    std::tuple(Hold::StoryShot, ZoomBy::Wheel), std::tuple(Hold::StoryShot, ZoomBy::Keys)),
    [](const auto& info) { return HoldName(std::get<0>(info.param)) + "_" + InputName(std::get<1>(info.param)); });

}  // namespace
}  // namespace velliora
