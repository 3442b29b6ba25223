/*
 * Turns queued events into the state of touches and keys for one frame. BeginFrame first ages the
 * previous state, then feeds events to the Take overloads until one refuses. That event and all
 * behind it stay queued, which keeps their order. The static queries read the result, so they hold
 * steady until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace velliora {
namespace {

constexpr float kPinchPerNotch = 150;  // pixels

}  // namespace

bool Input::PointerDown() {
    const Touch* pointer = Get().Pointer();
    return pointer && pointer->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    const Touch* pointer = Get().Pointer();
    return pointer && pointer->phase != TouchPhase::Ended;
}

bool Input::PointerUp() {
    const Touch* pointer = Get().Pointer();
    return pointer && pointer->phase == TouchPhase::Ended;
}

float Input::Pinch() {
    const Input& input = Get();
    if (input.touches.size() != 2) return input.pointerOverWidget ? 0 : input.wheel * kPinchPerNotch;
    const Touch &a = input.touches[0], &b = input.touches[1];
    // Subtracting the deltas gives last frame's positions. Fingers that were 100 pixels apart and
    // are now 130 apart give 30.
    return glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
}

float Input::Axis(std::string_view name) {
    // Opposite keys cancel out. The sum is clamped because a key and the stick may push the same
    // way.
    const Vec2 keys(KeyHeld(Key::D) - KeyHeld(Key::A), KeyHeld(Key::W) - KeyHeld(Key::S));
    const Vec2 axes = glm::clamp(keys + Get().stick, -1.0f, 1.0f);
    return name == "Horizontal" ? axes.x : name == "Vertical" ? axes.y : 0;
}

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Began lasts one frame: this makes it Held and resets the movement. Ended touches were kept
    // for a frame so that PointerUp could see them.
    for (Touch& touch : touches) touch = {touch.id, TouchPhase::Held, touch.position};
    wheel = 0;
    pressed.reset();
    typed.clear();

    while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front())) {
        queue.pop_front();
    }
    if (const Touch* pointer = Pointer()) pointerPosition = pointer->position;
}

bool Input::Take(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        // A move or release of an unknown touch is consumed without effect, since refusing it
        // would block the queue for good.
        if (event.phase != TouchPhase::Began) return true;
        // A second finger does not become the pointer when the first lifts: whatever is being dragged would jump.
        if (touches.empty()) pointerId = event.id;
        touches.push_back({event.id, TouchPhase::Began, event.position});
        return true;
    }
    // A touch that began or ended in this frame takes nothing more until the next, so a quick tap
    // shows as Began, then Ended.
    if (touch->phase != TouchPhase::Held) return false;
    // Several moves in a frame add up: 3 pixels and then 4 give 7.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
    return true;
}

bool Input::Take(const WheelEvent& event) {
    wheel += event.notches;
    pointerPosition = event.position;
    return true;
}

bool Input::Take(const KeyEvent& event) {
    const int key = static_cast<int>(event.key);
    if (pressed[key]) return false;
    // A repeated down event for a held key is not a new press, yet it still types below, so
    // holding Backspace goes on deleting.
    pressed[key] = event.down && !held[key];
    held[key] = event.down;
    if (event.down && event.key == Key::Backspace) typed += '\b';
    if (event.down && (event.key == Key::Enter || event.key == Key::Escape)) typed += '\n';
    return true;
}

bool Input::Take(const TextEvent& event) {
    typed += event.text;
    return true;
}

const Touch* Input::Pointer() const {
    // Touches stay in order of arrival, so the pointer can only be at the front. Once it is gone,
    // the remaining fingers give null until all have lifted and a new one begins.
    return !touches.empty() && touches.front().id == pointerId ? &touches.front() : nullptr;
}

}  // namespace velliora
