#include <fmt/format.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <map>
#include <optional>
#include <set>

#include "agents/ICustomer.h"
#include "agents/staff/Waiter.h"
#include "drive/Screen.h"
#include "drive/play/Bot.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Playback.h"
#include "engine/core/Find.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "event/ChristmasEventManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/tutorials/TutorialConfig.h"
#include "progression/tutorials/Tutorials.h"
#include "progression/tutorials/UIFocusBlocker.h"
#include "support/WindowSize.h"
#include "support/WorldTest.h"
#include "ui/UIPanel.h"
#include "ui/world/UIBuildTarget.h"
#include "ui/world/UIMoneyEff.h"
#include "world/CameraMove.h"

#if defined(__SANITIZE_ADDRESS__)
namespace {
/// Set by a test that leaves nothing for the leak checker to look at as its process exits.
bool isLeakCheckAtExitOff = false;
}  // namespace

// Asked by the leak checker as the process exits.
extern "C" int __lsan_is_turned_off() {
    return isLeakCheckAtExitOff;
}
#endif

namespace velliora {
namespace {

using enum TutorialStepID;

/// A new player, from an empty save.
class TutorialTest : public WorldTest {
protected:
    static constexpr double kHour = 3600;

    static std::vector<std::string> Pending() {
        std::vector<std::string> names;
        for (const TutorialStep* step : ProfileManager::Config().tutorialConfig->GetTutorialSteps())
            names.push_back(EnumName(step->stepID));
        return names;
    }
    static TutorialStepID Shown() {
        return Tutorials::instance && Tutorials::instance->IsShow ? Tutorials::instance->GetTutorialStep() : None;
    }
    static bool IsSpotlit() { return Tutorials::instance && Tutorials::instance->blocker->IsShown(); }
    static bool IsLed() { return Tutorials::instance && Tutorials::instance->IsShow; }
    static bool IsThrough() {
        return Tutorials::instance && !Tutorials::instance->IsActiveOnScene() && Pending().empty();
    }

    /// Plays until the condition holds, doing `between` after each of the player's moves.
    bool PlayUntil(auto condition, double seconds, const std::function<void()>& between = {}) {
        const DateTime end = DateTime::Now() + TimeSpan::FromSeconds(seconds);
        Bot bot(*driver, [this] { Watch(); });
        while (!condition() && DateTime::Now() < end) {
            bot.Act();
            if (between) between();
        }
        return condition();
    }
    /// Spares the hours of saving up, though not before the story is over.
    static void Subsidise() {
        if (!Tutorials::instance || Tutorials::instance->IsShow || Director().GetTotalWaiter() == 0) return;
        // The player moves on as soon as the next world opens, so that has to come last.
        const bool isOnlyTravelLeft = Pending().size() <= 1;
        if (!isOnlyTravelLeft && Player().GetTotalStarEarned() > TutorialStep::StarsForNextWorld() / 3) return;
        if (Player().GetCash() < (isOnlyTravelLeft ? 1'000'000 : 30'000))
            Player().AddCash(50 + Player().GetCash() / 10);
    }

    std::map<TutorialStepID, int> timesShown;
    std::map<TutorialStepID, int> spotlights;  ///< Taps on one.
    std::function<void()> eachFrame;

private:
    void Watch() {
        if (eachFrame) eachFrame();
        // The first contract is a lesson with no step of its own.
        const bool isNew = std::exchange(lastShown, Shown()) != Shown() && Contains(Pending(), EnumName(Shown()));
        if (isNew) ++timesShown[Shown()];
        if (std::exchange(wasSpotlit, IsSpotlit()) && Input::PointerUp()) ++spotlights[Shown()];
    }

    TutorialStepID lastShown = None;
    bool wasSpotlit = false;
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughTheStoryAndEveryStepOnce) {
    Launch();
    ASSERT_TRUE(PlayUntil(IsThrough, 5 * kHour)) << Run("state") << testing::PrintToString(Pending());

    EXPECT_TRUE(Tutorials::instance->IsPassedStory());
    EXPECT_TRUE(Player().GetNegotiationManager().IsPassTutorial);
    for (const TutorialStep& step : ProfileManager::Config().tutorialConfig->steps) {
        EXPECT_EQ(timesShown[step.stepID], 1) << EnumName(step.stepID);
    }
}

class TutorialWindowTest : public TutorialTest, public testing::WithParamInterface<WindowSize> {};

/// What a spotlight is wrong about, in one frame; empty when it is right.
std::string Misplaced(UIFocusBlocker& blocker) {
    Node& hand = *blocker.node->Find("hand");
    const Vec2 tip = WidgetSurface::Of(*hand.Find("finger")).toScreen(Vec2(0));
    const Area ring = blocker.node->Find("lightMask")->Get<Rect>()->ScreenBounds();
    const Node* target = blocker.Target() ? blocker.Target()->node : nullptr;
    if (!ring.Contains(tip)) return "the hand points outside its ring";
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Node& node = *widgets[i].rect->node;
        const Area area = widgets[i].Inked();
        if (area.IsEmpty() || widgets[i].surface.inWorld || node.IsWithin(blocker.node)) continue;
        // The target's panel holds it, and the target holds its own label.
        if (target && (node.IsWithin(target) || target->IsWithin(&node))) continue;
        if (Widgets::IsHiddenAt(widgets, i, area.Center(), blocker.node)) continue;
        const bool isLabel = widgets[i].IsLabel();
        if (node.Get<ClickHandler>() && ring.Contains(area.Center())) return "the ring holds " + node.Path();
        if (isLabel && !area.Within(ring).IsEmpty()) return "the ring covers " + node.Path();
        // What the hand's picture covers, rather than its box, is judged from the drawn frames by HandTest.
    }
    return {};
}

// Every spotlight of every step, in every frame in which it may be tapped.
TEST_P(TutorialWindowTest, EverySpotlightIsOnItsTarget) {
    options.width = GetParam().width;
    options.height = GetParam().height;
    Launch();
    std::map<std::string, int> faults;
    std::string lastFault;
    eachFrame = [&] {
        const bool isUp = IsSpotlit() && !Tutorials::instance->IsBlockInput;
        const std::string fault = isUp ? Misplaced(*Tutorials::instance->blocker) : "";
        // A panel that moves its widgets in this frame may leave the spotlight one frame behind.
        if (!fault.empty() && std::exchange(lastFault, fault) == fault) ++faults[EnumName(Shown()) + ": " + fault];
        if (fault.empty()) lastFault.clear();
    };
    EXPECT_TRUE(PlayUntil(IsThrough, 2 * kHour, Subsidise)) << Run("state") << testing::PrintToString(Pending());
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, TutorialWindowTest, testing::ValuesIn(kTallAndWide), WindowName);

/// How far apart two drawings of a pixel may be, summed over red, green and blue, and still be the same.
constexpr int kSamePixel = 60;
/// The share of a label's letters that the hand may overlap, at its outline, and leave the label readable.
constexpr float kReadableShare = 0.03f;

bool IsAlike(Pixel first, Pixel second) {
    const glm::ivec3 difference = glm::abs(glm::ivec3(first) - glm::ivec3(second));
    return difference.x + difference.y + difference.z <= kSamePixel;
}

/// The box of the pixels in which two pictures of one frame differ, top row first; empty if none do.
Area Difference(const Bitmap& first, const Bitmap& second) {
    Area box;
    for (int y = 0; y < first.size.y; ++y) {
        for (int x = 0; x < first.size.x; ++x) {
            if (!IsAlike(first.At(x, y), second.At(x, y))) box = box.Joined({Vec2(x, y), Vec2(x + 1, y + 1)});
        }
    }
    return box;
}

/// Where a widget shows, in the picture's pixels, top row first.
Area InPicture(const PlacedWidget& widget, glm::ivec2 size) {
    const Area area = widget.Visible().Within({Vec2(0), Vec2(size)});
    return {{area.min.x, size.y - area.max.y}, {area.max.x, size.y - area.min.y}};
}

/// Where the tutorial's hand shows in one drawn frame: the pixels that it changes, top row first.
struct DrawnHand {
    Area box;
    std::vector<bool> pixels;  ///< Those of the box, row by row.

    bool Covers(glm::ivec2 pixel) const {
        if (!box.Contains(Vec2(pixel))) return false;
        const glm::ivec2 inBox = pixel - glm::ivec2(box.min);
        return pixels[inBox.y * static_cast<int>(box.Size().x) + inBox.x];
    }
};

/// Draws the frame with the hand and without it; `bare` keeps the picture without.
DrawnHand Draw(Renderer& renderer, Node& hand, Bitmap& bare) {
    const Bitmap withHand = renderer.Screenshot();
    hand.SetActive(false);
    bare = renderer.Screenshot();
    hand.SetActive(true);
    DrawnHand drawn{.box = Difference(withHand, bare)};
    for (int y = static_cast<int>(drawn.box.min.y); y < drawn.box.max.y; ++y) {
        for (int x = static_cast<int>(drawn.box.min.x); x < drawn.box.max.x; ++x)
            drawn.pixels.push_back(!IsAlike(withHand.At(x, y), bare.At(x, y)));
    }
    return drawn;
}

/// A label's letters, in the picture's pixels: where the frame differs from one drawn without the label.
std::vector<glm::ivec2> LettersOf(Renderer& renderer, Text& label, Area area, const Bitmap& bare) {
    const float alpha = label.Alpha();
    label.SetAlpha(0);
    const Bitmap unlabelled = renderer.Screenshot();
    label.SetAlpha(alpha);
    std::vector<glm::ivec2> letters;
    for (int y = static_cast<int>(area.min.y); y < area.max.y; ++y) {
        for (int x = static_cast<int>(area.min.x); x < area.max.x; ++x) {
            if (!IsAlike(bare.At(x, y), unlabelled.At(x, y))) letters.emplace_back(x, y);
        }
    }
    return letters;
}

/// Leaves the interface out of the pictures drawn meanwhile, and leaves the game as it was.
class InterfaceAside {
public:
    InterfaceAside() {
        std::erase_if(Widgets::Get().canvases, [](const Ref<Canvas>& canvas) { return canvas->node->name == "HUD"; });
    }
    ~InterfaceAside() { Widgets::Get().canvases = all; }

private:
    const std::vector<Ref<Canvas>> all = Widgets::Get().canvases;
};

/// Whether an open panel's backdrop dims the label: the player reads the panel, not what lies behind it.
bool IsDimmed(const Node& label) {
    for (const UIPanel* panel : Scenes::Root()->GetAllInChildren<UIPanel>()) {
        const Node* backdrop = panel->node->Find("backdrop");
        if (!panel->node->IsShown() || !backdrop || !backdrop->IsShown() || label.IsWithin(panel->node)) continue;
        if (backdrop->Get<Image>()->GetColor().a > 0) return true;
    }
    return false;
}

/// The labels that the hand leaves unreadable in any of the frames drawn, judged in the last of them, from the pictures
/// alone: each label near the hand is drawn without its words, to tell its letters from what lies behind them. A sign
/// in the restaurant that the interface covers for the most part is not read anyway, nor is what a panel dims.
std::vector<std::string> CoveredLabels(Renderer& renderer, Node& hand, const std::vector<DrawnHand>& hands,
                                       const Bitmap& bare) {
    Area near;
    for (const DrawnHand& drawn : hands) near = near.Joined(drawn.box);
    hand.SetActive(false);
    std::optional<Bitmap> world;
    std::vector<std::string> covered;
    for (const PlacedWidget& widget : Widgets::Collect()) {
        Text* label = widget.rect->node->Get<Text>();
        const Area whole = InPicture(widget, bare.size);
        // An amount that rises over a payer is gone in a moment.
        if (!label || label->GetText().empty() || whole.Within(near).IsEmpty()) continue;
        if (label->node->GetInParents<UIMoneyEff>() || IsDimmed(*label->node)) continue;
        const std::vector<glm::ivec2> letters = LettersOf(renderer, *label, whole, bare);
        if (widget.surface.inWorld) {
            const InterfaceAside aside;
            if (!world) world = renderer.Screenshot();
            if (2 * letters.size() < LettersOf(renderer, *label, whole, *world).size()) continue;
        }
        for (std::size_t frame = 0; frame < hands.size(); ++frame) {
            const DrawnHand& drawn = hands[frame];
            const auto count =
                std::ranges::count_if(letters, [&](glm::ivec2 at) { return drawn.box.Contains(Vec2(at)); });
            const auto underHand = std::ranges::count_if(letters, [&](glm::ivec2 at) { return drawn.Covers(at); });
            if (static_cast<float>(underHand) <= kReadableShare * static_cast<float>(count) + 1) continue;
            covered.push_back(fmt::format("\"{}\" ({}, {} of {} pixels in drawn frame {})", label->GetText(),
                                          widget.rect->node->Path(), underHand, count, frame));
            break;
        }
    }
    hand.SetActive(true);
    return covered;
}

/// Every how many frames of a tap the hand is drawn and judged.
constexpr int kFramesPerLook = 3;
/// How far the drawn hand moves at most between two looks as it taps, in canvas units; a change of pose moves it
/// further.
constexpr float kTapStep = 16;

class HandTest : public TutorialTest, public testing::WithParamInterface<WindowSize> {
protected:
    /// Plays one whole tap of a spotlight that stands still, and judges the hand in the frames drawn: it must keep its
    /// pose and leave every label readable. Empty when the spotlight moved meanwhile, and is to be judged again.
    std::optional<std::vector<std::string>> JudgeOneTap(const UIFocusBlocker& blocker) {
        Renderer& renderer = driver->GetScreen().renderer;
        Node& hand = *blocker.node->Find("hand");
        const Rect& ring = *blocker.node->Find("lightMask")->Get<Rect>();
        const Area still = ring.ScreenBounds();
        const int tapFrames = static_cast<int>(
            std::lround(blocker.node->Get<Animator>()->GetPlayback().Current()->length * Driver::kFramesPerSecond));
        std::vector<DrawnHand> hands;
        Bitmap bare;
        for (int frame = 0; frame <= tapFrames; frame += kFramesPerLook) {
            for (int i = 0; i < kFramesPerLook && frame > 0; ++i) driver->Frame();
            if (!IsSpotlit() || ring.ScreenBounds() != still) return std::nullopt;
            hands.push_back(Draw(renderer, hand, bare));
        }
        std::vector<std::string> faults;
        const float step = kTapStep * Canvas::ScaleFactor();
        for (std::size_t i = 0; i < hands.size(); ++i) {
            if (hands[i].box.IsEmpty()) return std::vector<std::string>{fmt::format("no hand in drawn frame {}", i)};
            const float moved = i > 0 ? glm::distance(hands[i].box.Center(), hands[i - 1].box.Center()) : 0;
            if (moved > step) faults.push_back(fmt::format("the hand jumps {:.0f} px by drawn frame {}", moved, i));
        }
        for (const std::string& covered : CoveredLabels(renderer, hand, hands, bare)) faults.push_back(covered);
        return faults;
    }
};

// Every spotlight of every step, once it has come to rest, over the whole of the hand's tap: the hand keeps its pose,
// points at its target and leaves the target's own price and label readable, and every other label on screen, the
// restaurant's signs among them.
TEST_P(HandTest, LeavesEveryLabelReadable) {
#if defined(__SANITIZE_ADDRESS__)
    // The graphics driver keeps a few bytes of its own for the thousands of pictures that this test draws, and lets
    // them go only with its library; the game's own code is checked for leaks by every other test that draws.
    const __lsan::ScopedDisabler driverKeepsItsOwn;
    // So nothing is left to check at the exit, where the checker's own tracer has crashed now and then while it stopped
    // the driver's drawing threads.
    isLeakCheckAtExitOff = true;
#endif
    options.width = GetParam().width;
    options.height = GetParam().height;
    Launch();
    std::map<std::string, std::vector<std::string>> faults;
    std::set<TutorialStepID> seen;
    Area lastRing;
    eachFrame = [&] {
        const UIFocusBlocker& blocker = *Tutorials::instance->blocker;
        if (!IsSpotlit() || Tutorials::instance->IsBlockInput) return;
        const Area ring = blocker.node->Find("lightMask")->Get<Rect>()->ScreenBounds();
        const std::string where = blocker.Target() ? blocker.Target()->node->Path() : "the restaurant";
        const std::string spotlight = fmt::format("{} at {}", EnumName(Shown()), where);
        // A panel that slides in carries the spotlight with it.
        if (std::exchange(lastRing, ring) != ring || faults.contains(spotlight)) return;
        if (const auto judged = JudgeOneTap(blocker)) {
            faults[spotlight] = *judged;
            seen.insert(Shown());
        }
    };
    EXPECT_TRUE(PlayUntil(IsThrough, 2 * kHour, Subsidise)) << Run("state") << testing::PrintToString(Pending());
    std::erase_if(faults, [](const auto& entry) { return entry.second.empty(); });
    EXPECT_THAT(faults, testing::IsEmpty());
    for (const TutorialStep& step : ProfileManager::Config().tutorialConfig->steps) {
        EXPECT_TRUE(seen.contains(step.stepID)) << EnumName(step.stepID);
    }
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, HandTest, testing::ValuesIn(kTallAndWide), WindowName);

constexpr float kWidestZoom = 30;
constexpr float kOverviewZoom = 25;

/// Around the rooms that stand, in pixels.
Area RestaurantOnScreen() {
    Area restaurant;
    for (const IRoomController* room : GameManager::instance->GetOpenRooms()) {
        const Vec3 half = room->node->Get<Collider>()->size / 2.0f;
        for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
            const Vec2 point(Camera::Main()->WorldToScreenPoint(room->node->ToWorld(corner * half)));
            restaurant = restaurant.Joined({point - 0.5f, point + 0.5f});
        }
    }
    return restaurant;
}

/// What the first view of a world fails to show; empty when it shows the restaurant, the cheapest plot's sign, and
/// each sign on screen whole and clear of the interface. With `covered`, a sign other than the cheapest may have its
/// hammer under the interface, though never its price: it goes there, with the middle of its price.
std::string FirstViewFaults(std::map<std::string, Vec2>* covered = nullptr) {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    const Area screen{Vec2(0), Input::ScreenSize()};
    // What the interface draws, but for panels and the tutorial's guide, which come and go.
    std::vector<const PlacedWidget*> interface;
    for (const PlacedWidget& widget : widgets) {
        const Node& node = *widget.rect->node;
        const bool isDrawn = node.Get<Image>() || node.Get<Text>();
        if (!widget.surface.inWorld && isDrawn && !node.GetInParents<UIPanel>() &&
            !node.IsWithin(Tutorials::instance->node) && !widget.Visible().IsEmpty())
            interface.push_back(&widget);
    }

    std::string faults;
    std::string cheapest;
    int lowestPrice = std::numeric_limits<int>::max();
    for (const UIBuildTarget* target : Scenes::Root()->GetAllInChildren<UIBuildTarget>()) {
        if (!target->node->IsShown()) continue;
        const Node& sign = *target->node->Find("sign");
        const Node& priceTag = *target->node->Find("sign/price");
        Area area, price;
        for (const PlacedWidget& widget : widgets) {
            const Area drawn = widget.surface.toScreen.Around(widget.surface.area);
            if (widget.rect->node->IsWithin(&sign) && widget.rect->node != &sign) area = area.Joined(drawn);
            if (widget.rect->node->IsWithin(&priceTag)) price = price.Joined(drawn);
        }
        const std::string name = target->node->Parent()->Parent()->Parent()->name;
        const bool isWhole = area.Within(screen).Size() == area.Size();
        const int cost = GameManager::instance->buildData.GetBuildCashPrice(target->target);
        if (cost < lowestPrice) {
            lowestPrice = cost;
            cheapest = isWhole ? "" : "the cheapest, " + name + ", is off screen; ";
        }
        if (!area.Overlaps(screen)) continue;
        if (!isWhole) faults += name + " is cut by the screen's edge; ";
        for (const PlacedWidget* over : interface) {
            if (!area.Overlaps(over->Visible())) continue;
            const bool isPriceCovered = price.Overlaps(over->Visible());
            const bool isCheapest = cost == lowestPrice;
            if (covered && !isCheapest && !isPriceCovered) covered->emplace(name, price.Center());
            if (!covered || isCheapest || isPriceCovered)
                faults += name + (isPriceCovered ? "'s price" : "") + " is under " + over->rect->node->Path() + "; ";
        }
    }

    const Area restaurant = RestaurantOnScreen();
    const Vec2 seen = restaurant.Within(screen).Size();
    // A tall narrow screen cannot show the whole of a large restaurant.
    if (seen.x * seen.y < restaurant.Size().x * restaurant.Size().y / 4) faults += "the restaurant is out of sight; ";
    const float zoom = Camera::Main()->orthographicSize;
    if (zoom > kWidestZoom) faults += fmt::format("the zoom is {}; ", zoom);
    return cheapest + faults;
}

/// How the player comes to a world for the first time.
enum class Journey {
    StoryEnd,  ///< World 1, as the story hands it to the player.
    Start,     ///< Straight into the world, from a new save.
    /// From a furnished world 1, whose tables bring on the event and its button in the HUD, by the world panel.
    TravelWithEvent,
    /// The same, and the game launched again in the new world.
    RelaunchAfterTravelWithEvent,
    /// The same journey once the event is over, with no button for it.
    TravelWithoutEvent,
};

struct Arrival {
    const char* name;
    Journey journey;
    int world;
    /// Signs other than the cheapest whose hammer may lie under the interface: with the event's button, the side
    /// buttons of a tall narrow window leave world 2 no view at any size that shows every sign on it clear, or out of
    /// sight.
    std::size_t covered = 0;
};

const Arrival kArrivals[] = {
    {"AtStoryEnd", Journey::StoryEnd, 1},
    {"World1", Journey::Start, 1},
    {"World2", Journey::Start, 2},
    {"World3", Journey::Start, 3},
    {"Christmas", Journey::Start, kChristmasWorld},
    {"World2ByTravelWithTheEventsButton", Journey::TravelWithEvent, 2, 1},
    {"World2AfterTravelAndRelaunch", Journey::RelaunchAfterTravelWithEvent, 2, 1},
    {"World2ByTravelWithoutTheEventsButton", Journey::TravelWithoutEvent, 2},
};

void PrintTo(const std::tuple<Arrival, glm::ivec2>& arrival, std::ostream* out) {
    *out << std::get<0>(arrival).name << " at " << std::get<1>(arrival).x << "x" << std::get<1>(arrival).y;
}

class FirstViewTest : public TutorialTest, public testing::WithParamInterface<std::tuple<Arrival, glm::ivec2>> {
protected:
    void Arrive(const Arrival& arrival) {
        switch (arrival.journey) {
            case Journey::StoryEnd:
                Launch();
                ASSERT_TRUE(PlayUntil([] { return Tutorials::instance->IsPassedStory(); }, kHour));
                ASSERT_TRUE(WaitUntil([] { return !CameraMove::instance->IsGliding(); }, 5));
                break;
            case Journey::Start: Enter(arrival.world); break;
            case Journey::TravelWithEvent:
            case Journey::RelaunchAfterTravelWithEvent:
            case Journey::TravelWithoutEvent: {
                EnterFurnished(1);
                Wait(1);
                ASSERT_TRUE(Player().christmasEventManager->IsInCommingEvent());
                const bool isEventOver = arrival.journey == Journey::TravelWithoutEvent;
                if (isEventOver) Player().christmasEventManager->IsActive = false;
                Run("tap btnWorldSelect");
                Wait(1);
                Run("tap ableToOpenBtn");
                ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveName() == WorldSceneName(arrival.world); }, 10));
                if (arrival.journey == Journey::RelaunchAfterTravelWithEvent) {
                    // Through the boot bar, which goes on to the world last played.
                    options.scene = "";
                    Relaunch();
                    ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveName() == WorldSceneName(arrival.world); }, 10));
                }
                Wait(1);
                ASSERT_EQ(Scenes::ActiveName(), WorldSceneName(arrival.world));
                ASSERT_EQ(Run("widgets").find("btnEventChristmas") == std::string::npos, isEventOver);
                break;
            }
        }
    }
};

// Every world as the player first sees it, at a tall, a taller and a wide window.
TEST_P(FirstViewTest, ShowsTheRestaurantAndTheCheapestSignAndNoSignUnderTheInterface) {
    const auto [arrival, size] = GetParam();
    options.width = size.x;
    options.height = size.y;
    Arrive(arrival);
    std::map<std::string, Vec2> covered;
    EXPECT_EQ(FirstViewFaults(&covered), "");
    std::string hammersBehind;
    for (const auto& entry : covered) hammersBehind += entry.first + " ";
    EXPECT_LE(covered.size(), arrival.covered) << hammersBehind;
    // A tap on the price of a sign whose hammer hides behind a button builds there, rather than pressing the button.
    if (!covered.empty()) {
        const auto& [name, price] = *covered.begin();
        Run(fmt::format("tap {} {}", price.x, Input::ScreenSize().y - price.y));
        EXPECT_NE(Run("state").find("PanelManagerBuild"), std::string::npos) << name;
    }
    // A wide window leaves room to spare around the signs, and the restaurant takes the middle half of it.
    if (size.x > size.y) {
        const Vec2 middle = RestaurantOnScreen().Center() / Vec2(size);
        EXPECT_THAT(middle.x, testing::AllOf(testing::Ge(0.25f), testing::Le(0.75f)));
        EXPECT_THAT(middle.y, testing::AllOf(testing::Ge(0.25f), testing::Le(0.75f)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, FirstViewTest,
                         testing::Combine(testing::ValuesIn(kArrivals),
                                          testing::Values(glm::ivec2(540, 960), glm::ivec2(540, 1260),
                                                          glm::ivec2(1280, 720))),
                         [](const testing::TestParamInfo<FirstViewTest::ParamType>& info) {
                             const glm::ivec2 size = std::get<1>(info.param);
                             return fmt::format("{}At{}x{}", std::get<0>(info.param).name, size.x, size.y);
                         });

// The story hands over as the camera zooms back out and glides to the first view, with no frame that jumps.
TEST_F(TutorialTest, TheStoryEndsInAGlideToTheFirstView) {
    struct Shot {
        float size;
        Vec3 place;
        float seconds;
    };
    std::vector<Shot> shots;
    const auto take = [&shots] {
        const Shot shot{Camera::Main()->orthographicSize, CameraMove::instance->node->WorldPosition(), Time::Delta()};
        // Of the story itself, only its last frame.
        if (!Tutorials::instance->IsPassedStory()) shots.clear();
        shots.push_back(shot);
    };
    Launch();
    eachFrame = take;
    ASSERT_TRUE(PlayUntil([] { return Tutorials::instance->IsPassedStory(); }, kHour));
    eachFrame = {};
    EXPECT_TRUE(WaitUntil(
        [&] {
            take();
            return !CameraMove::instance->IsGliding() && shots.back().size == kOverviewZoom;
        },
        5));

    const float travel = glm::distance(shots.front().place, shots.back().place);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        // The zoom's own pace, and a glide that covers a small share of the way in any one frame.
        EXPECT_LE(std::abs(shots[i].size - shots[i - 1].size), 10 * shots[i].seconds + 1e-3f);
        EXPECT_LE(glm::distance(shots[i].place, shots[i - 1].place), travel / 10 + 0.01f);
    }
    EXPECT_EQ(FirstViewFaults(), "");
}

/// Which part of the first screen is far from the middle, along the screen's width.
float AcrossScreen(Vec3 from, Vec3 to) {
    return std::abs(glm::dot(to - from, FromEuler({40, 45, 0}) * kRight));
}

// The first dish of the story: the waiter stands beside the guest, and the money rises clear of the guest's bubbles.
TEST_F(TutorialTest, TheFirstServeShowsTheWaiterAndTheMoney) {
    // A waiter is a body's width from a seated guest across the screen, with the tray.
    constexpr float kBesideGuest = 1.3f;
    options.width = 540;
    options.height = 960;
    Launch();
    std::vector<std::string> faults;
    int framesOfMoney = 0;
    eachFrame = [&] {
        for (const Waiter* waiter : Scenes::Root()->GetAllInChildren<Waiter>()) {
            if (!waiter->servingCustomer || !waiter->IsFinishMoveOnNavemesh()) continue;
            const Vec3 guest = waiter->servingCustomer->node->WorldPosition();
            if (AcrossScreen(guest, waiter->node->WorldPosition()) < kBesideGuest) faults.push_back("waiter in guest");
        }
        Area money, bubbles;
        for (const PlacedWidget& widget : Widgets::Collect()) {
            const Node& node = *widget.rect->node;
            const Node* parent = node.Parent();
            if (node.name == "label" && node.GetInParents<UIMoneyEff>()) money = money.Joined(widget.Visible());
            if (parent && parent->name == "overhead") bubbles = bubbles.Joined(widget.Visible());
        }
        if (money.IsEmpty()) return;
        ++framesOfMoney;
        if (money.Overlaps(bubbles)) faults.push_back("money under bubbles");
    };
    ASSERT_TRUE(PlayUntil([&] { return framesOfMoney > 60; }, kHour));
    EXPECT_THAT(faults, testing::IsEmpty());
}

class TutorialMischiefTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialMischiefTest, StrayTapsNeverStrandThePlayer) {
    options.seed = GetParam();
    Launch();
    const auto stray = [this] {
        Subsidise();
        if (Tutorials::instance && Tutorials::instance->IsActiveOnScene()) Run("monkey 0.6");
    };
    // Stray taps spend the cash and the energy that the second world's stars need: some players get there only a
    // little after an hour of play.
    EXPECT_TRUE(PlayUntil(IsThrough, 2 * kHour, stray)) << Run("state") << testing::PrintToString(Pending());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialMischiefTest, testing::Values(2, 12));

// Each step is left once in its lines, once at its first spotlight, once at its second, and so on until it is done.
TEST_F(TutorialTest, AQuitAtAnyPointOfAnyStepLosesNothing) {
    Launch();
    std::map<TutorialStepID, int> quits;
    for (int launches = 0; !IsThrough(); ++launches) {
        ASSERT_LT(launches, 100);
        spotlights.clear();
        const auto isFurther = [&] { return IsLed() && spotlights[Shown()] >= quits[Shown()]; };
        ASSERT_TRUE(PlayUntil([&] { return IsThrough() || isFurther(); }, kHour, Subsidise))
            << Run("state") << testing::PrintToString(Pending());
        ++quits[Shown()];
        Relaunch(launches % 2 == 0 ? 5 : 600);
    }
    EXPECT_GE(quits.size(), ProfileManager::Config().tutorialConfig->steps.size());
}

TEST_F(TutorialTest, ClosingTimeCutsTheWakeUpStepShort) {
    Launch();
    ASSERT_TRUE(PlayUntil([] { return Shown() == WakeupStaff; }, kHour, Subsidise));
    ASSERT_TRUE(Tutorials::instance->IsBlockInput);

    Director().CloseRestaurant();
    EXPECT_THAT(Pending(), testing::Not(testing::Contains("WakeupStaff")));
    EXPECT_FALSE(Tutorials::instance->IsBlockInput);
    EXPECT_TRUE(Hand::FindShown("characterTutGr").empty());
    EXPECT_FALSE(WaitUntil([] { return Tutorials::instance->GetTutorialStep() == WakeupStaff && IsSpotlit(); }, 20));
}

}  // namespace
}  // namespace velliora
