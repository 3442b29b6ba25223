// tap, drag, pinch, wheel, type, key, hold, widgets and monkey. Their pixels count from the top left corner, as in a
// screenshot.
#include <algorithm>
#include <cctype>
#include <random>

#include "drive/Driver.h"
#include "drive/Hand.h"
#include "engine/core/Device.h"
#include "engine/core/Format.h"
#include "engine/data/Fields.h"
#include "engine/text/Paragraph.h"
#include "engine/time/Time.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace velliora {
namespace {

Hand HandOf(Driver& driver) {
    return Hand([&driver] { driver.Frame(); });
}

Vec2 PointAt(const Arguments& arguments, std::size_t index) {
    const Vec2 point(arguments.Number(index) + 0.5f, Input::ScreenSize().y - arguments.Number(index + 1) - 0.5f);
    if (!Area{Vec2(-1), Input::ScreenSize() + 1.0f}.Contains(point)) throw CommandError("that point is off screen");
    return point;
}

std::string Tap(Driver& driver, const Arguments& arguments) {
    const bool byPoint = ParseNumber(arguments.Word(0)) && arguments.words.size() == 2;
    byPoint ? HandOf(driver).Tap(PointAt(arguments, 0)) : HandOf(driver).Tap(arguments.text);
    return {};
}

std::string Drag(Driver& driver, const Arguments& arguments) {
    HandOf(driver).Drag(PointAt(arguments, 0), PointAt(arguments, 2));
    return {};
}

/// `pinch X Y FROM TO`: two fingers about that point, from FROM pixels apart to TO.
std::string Pinch(Driver& driver, const Arguments& arguments) {
    HandOf(driver).Pinch(PointAt(arguments, 0), arguments.Number(2), arguments.Number(3));
    return {};
}

/// `wheel X Y NOTCHES`: away from the player, which zooms in, or towards for less.
std::string Wheel(Driver& driver, const Arguments& arguments) {
    HandOf(driver).Wheel(PointAt(arguments, 0), arguments.Number(2));
    return {};
}

std::string Type(Driver& driver, const Arguments& arguments) {
    if (!Input::IsTyping()) throw CommandError("no text field has the keyboard");
    HandOf(driver).Type(arguments.text);
    return {};
}

Key KeyNamed(const std::string& name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const Key key : EnumValues<Key>()) {
        if (std::ranges::equal(EnumName(key), name, sameLetter)) return key;
    }
    throw CommandError("there is no such key");
}

/// `key NAME`, or `key NAME down` and later `key NAME up`, to hold it over other commands.
std::string PressKey(Driver& driver, const Arguments& arguments) {
    const Key key = KeyNamed(arguments.Word(0));
    if (arguments.words.size() == 1) {
        HandOf(driver).Press(key);
        return {};
    }
    const std::string& way = arguments.Word(1);
    if (way != "down" && way != "up") throw CommandError("a key goes down or up");
    Input::Push(KeyEvent{key, way == "down"});
    return {};
}

/// `hold KEY SECONDS`, or a finger: `hold X Y SECONDS`.
std::string Hold(Driver& driver, const Arguments& arguments) {
    const bool byPoint = ParseNumber(arguments.Word(0)).has_value();
    const float seconds = arguments.Seconds(byPoint ? 2 : 1);
    const auto event = [&](bool down) -> InputEvent {
        if (byPoint) return TouchEvent{down ? TouchPhase::Began : TouchPhase::Ended, PointAt(arguments, 0)};
        return KeyEvent{KeyNamed(arguments.Word(0)), down};
    };
    Input::Push(event(true));
    driver.Wait(seconds);
    Input::Push(event(false));
    driver.Frame();
    return {};
}

bool IsControl(const PlacedWidget& widget) {
    const Node& node = *widget.rect->node;
    return node.Get<ClickHandler>() || (node.Get<DragHandler>() && widget.TakesHits());
}

bool IsVisible(const PlacedWidget& widget) {
    // The margin lets in a text in the world, which may have no size of its own.
    const Area area = widget.surface.toScreen.Around(widget.surface.area).Inset(Vec4(-0.01f));
    return widget.surface.alpha > 0 && !area.Within(widget.surface.clip).IsEmpty();
}

/// A line of the answer to `widgets`.
struct Listing {
    std::string path;
    std::string text;
    std::array<int, 4> rect;  ///< Left, top, width, height.
    bool enabled;             ///< Nothing covers it, and it is no disabled button.

    void Fields(auto& field) {
        field("path", path);
        field("text", text);
        field("rect", rect);
        field("enabled", enabled);
    }
};

/// A text's own words, or the first that a button shows.
std::string WordsOf(Node& node) {
    for (const Text* text : node.GetAllInChildren<Text>()) {
        const bool counts = text->node == &node || node.Get<ClickHandler>();
        if (counts && text->IsShown() && !text->GetText().empty()) return StripMarkup(text->ShownText());
    }
    return {};
}

std::string ListWidgets(Driver&, const Arguments&) {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    std::vector<Listing> listings;
    for (const PlacedWidget& widget : widgets) {
        Node& node = *widget.rect->node;
        const std::string words = node.Get<Text>() || IsControl(widget) ? WordsOf(node) : "";
        if (!IsVisible(widget) || (words.empty() && !IsControl(widget))) continue;
        const Area area = widget.Visible();
        const glm::ivec4 rect(glm::round(Vec4(area.min.x, Input::ScreenSize().y - area.max.y, area.Size())));
        const bool enabled = widget.surface.interactable && !widget.surface.grey && Hand::Reach(widgets, widget);
        listings.push_back({node.Path(), words, {rect.x, rect.y, rect.z, rect.w}, enabled});
    }
    return ToJson(listings);
}

/// Where the buttons are that can be tapped now.
std::vector<Vec2> ButtonPoints() {
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    std::vector<Vec2> points;
    for (const PlacedWidget& widget : widgets) {
        if (!widget.rect->node->Get<ClickHandler>()) continue;
        if (const std::optional<Vec2> point = Hand::Reach(widgets, widget)) points.push_back(*point);
    }
    return points;
}

std::string Monkey(Driver& driver, const Arguments& arguments) {
    constexpr float kButtonShare = 0.55f, kDragShare = 0.2f;
    constexpr float kLongestPause = 0.5f;  // seconds
    // Its own source of chance, which leaves the game's draws as they would be for a player who did the same.
    std::mt19937_64 engine(driver.options.seed + Time::Frame());
    const auto chance = [&] { return static_cast<float>(engine() % 10000) / 10000; };
    const auto anywhere = [&] { return Vec2{chance(), chance()} * Input::ScreenSize(); };

    Hand hand = HandOf(driver);
    const double end = Time::UnscaledNow() + arguments.Seconds(0);
    while (Time::UnscaledNow() < end && !Device::IsQuitRequested()) {
        const float choice = chance();
        const Vec2 point = anywhere();
        const std::vector<Vec2> buttons = choice < kButtonShare ? ButtonPoints() : std::vector<Vec2>{};
        if (choice > 1 - kDragShare) {
            hand.Drag(point, anywhere(), true);
        } else {
            hand.Tap(buttons.empty() ? point : buttons[engine() % buttons.size()]);
        }
        if (Input::IsTyping()) hand.Type(std::to_string(engine() % 1000));
        driver.Wait(std::min<double>(chance() * kLongestPause, end - Time::UnscaledNow()));
    }
    return {};
}

const bool kRegistered =
    Driver::Register("tap", Tap) && Driver::Register("drag", Drag) && Driver::Register("pinch", Pinch) &&
    Driver::Register("wheel", Wheel) && Driver::Register("type", Type) && Driver::Register("key", PressKey) &&
    Driver::Register("hold", Hold) && Driver::Register("widgets", ListWidgets) && Driver::Register("monkey", Monkey);

}  // namespace
}  // namespace velliora
