#pragma once

#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace velliora {

NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Up, Down, Left, Right,
           Space, Enter, Escape, Backspace, Delete, KeypadPlus, KeypadMinus);

enum class TouchPhase { Began, Held, Ended };

/// A finger on the screen, or the mouse while its button is down.
struct Touch {
    int id;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta{0};  ///< Its movement in this frame.
};

// What a window or a script reports.
struct TouchEvent {
    TouchPhase phase;
    Vec2 position;
    int id = 0;
};
struct WheelEvent {
    float notches;  ///< Positive away from the player.
    Vec2 position;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent>;

/// Touches and keys as they stand in this frame. Positions are pixels from the screen's bottom left corner.
class Input : public Ambient<Input> {
public:
    explicit Input(Vec2 screenSize) : screenSize(screenSize) {}

    static Vec2 ScreenSize() { return Get().screenSize; }

    /// The pointer is the first finger, or the mouse.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vec2 PointerPosition() { return Get().pointerPosition; }
    static bool IsPointerOverWidget() { return Get().pointerOverWidget; }

    static std::span<const Touch> Touches() { return Get().touches; }
    /// By how many pixels two fingers spread in this frame. The wheel counts too, unless it is over a widget.
    static float Pinch();

    /// Keys are silent while the player types into a text field.
    static bool KeyDown(Key key) { return !IsTyping() && Get().pressed[static_cast<int>(key)]; }
    static bool KeyHeld(Key key) { return !IsTyping() && Get().held[static_cast<int>(key)]; }
    static bool IsTyping() { return Get().typing; }
    /// "Horizontal" or "Vertical", from -1 to 1: WASD or the joystick.
    static float Axis(std::string_view name);

    /// Queues an event for the next frame.
    static void Push(InputEvent event) { Get().queue.push_back(std::move(event)); }
    static void SetScreenSize(Vec2 pixels) { Get().screenSize = glm::max(pixels, 1.0f); }
    /// Takes in the queued events. A press and its release never share a frame, so no tap is too quick to be seen.
    void BeginFrame();

    // For the widgets.
    float Wheel() const { return wheel; }
    /// Text, with '\b' for Backspace and '\n' for Enter or Escape.
    const std::string& Typed() const { return typed; }
    void SetTyping(bool value) { typing = value; }
    void SetPointerOverWidget(bool value) { pointerOverWidget = value; }
    void SetStick(Vec2 value) { stick = value; }

private:
    // Each returns false when the event has to wait for the next frame.
    bool Take(const TouchEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    const Touch* Pointer() const;

    static constexpr int kKeyCount = static_cast<int>(Key::KeypadMinus) + 1;

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    int pointerId = 0;
    Vec2 screenSize;
    Vec2 pointerPosition{0};
    Vec2 stick{0};
    float wheel = 0;
    std::bitset<kKeyCount> held, pressed;
    std::string typed;
    bool typing = false;
    bool pointerOverWidget = false;
};

}  // namespace velliora
