/*
 * Turns SDL events into the engine's own touch, wheel, key and text events and pushes them into
 * `Input`. `PushSdlEvent` picks a helper by event type. The left mouse button and a finger on a
 * direct touch device both end up as a `TouchEvent`, with positions scaled to
 * `Input::ScreenSize()` and y pointing up. Nothing is stored here between events.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/input/Input.h"

namespace velliora {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},          {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},    {SDLK_SPACE, Key::Space},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},      {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_KP_MINUS, Key::KeypadMinus},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Letters map by offset, so the letter values of `Key` must be contiguous and in order: SDLK_c
    // is 2 past SDLK_a and becomes `Key::A` + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return std::nullopt;
}

/// From fractions of the window, y down.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Input::ScreenSize();
}

/// The mouse is reported in window points, which are larger than pixels on a dense display.
Vec2 MouseToScreen(Uint32 windowId, int x, int y) {
    // If the id matches no window, this size stays in use and points are treated as pixels.
    glm::ivec2 points(Input::ScreenSize());
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
    // The half aims at the middle of a point: x = 0 in a window 100 points and 200 pixels wide
    // gives 0.5 / 100 * 200 = 1.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(points));
}

void PushButton(const SDL_MouseButtonEvent& button, TouchPhase phase) {
    // SDL also reports touches as mouse events under this id; without the check a finger would
    // count twice, here and in `PushFinger`.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    Input::Push(TouchEvent{phase, MouseToScreen(button.windowID, button.x, button.y)});
}

void PushMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    // Motion is sent as `Held` whether or not a button is down.
    Input::Push(TouchEvent{TouchPhase::Held, MouseToScreen(motion.windowID, motion.x, motion.y)});
}

void PushWheel(const SDL_MouseWheelEvent& wheel) {
    Input::Push(WheelEvent{wheel.preciseY, MouseToScreen(wheel.windowID, wheel.mouseX, wheel.mouseY)});
}

void PushFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a trackpad moves the mouse
    // SDL already gives finger positions as fractions of the window, so no window size is needed.
    Input::Push(TouchEvent{phase, ToScreen({finger.x, finger.y}), static_cast<int>(finger.fingerId) + 1});
}

void PushKey(const SDL_KeyboardEvent& event) {
    if (const std::optional<Key> key = KeyOf(event.keysym.sym)) Input::Push(KeyEvent{*key, event.state == SDL_PRESSED});
}

}  // namespace

void PushSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return PushButton(event.button, TouchPhase::Began);
        case SDL_MOUSEBUTTONUP: return PushButton(event.button, TouchPhase::Ended);
        case SDL_MOUSEMOTION: return PushMotion(event.motion);
        case SDL_MOUSEWHEEL: return PushWheel(event.wheel);
        case SDL_FINGERDOWN: return PushFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PushFinger(event.tfinger, TouchPhase::Held);
        case SDL_FINGERUP: return PushFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PushKey(event.key);
        case SDL_TEXTINPUT: return Input::Push(TextEvent{event.text.text});
        default: return;
    }
}

}  // namespace velliora
