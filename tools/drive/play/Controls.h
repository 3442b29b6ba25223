#pragma once

#include <functional>
#include <string_view>

#include "drive/Hand.h"

namespace velliora {

/// The game as a patient player works it: waits for a button to appear, pans to a room, closes what is open.
/// Whatever returns false gave up, because the game went another way.
class Controls {
public:
    /// `frame` advances the game by one frame.
    explicit Controls(const std::function<void()>& frame) : hand(frame), frame(frame) {}

    void Wait(float seconds);
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

    /// Taps the first usable button of that name, as soon as there is one.
    bool Press(std::string_view name);
    /// Scrolls to the widget if need be.
    bool Press(const Node* widget);
    /// Taps the first usable button of that name, if there is one now.
    bool PressIfThere(std::string_view name);
    /// Pans the camera until a tap reaches one of the colliders on or under `target`, and taps it.
    bool TapInScene(Ref<Node> target);
    void Tap(Vec2 pixel) { hand.Tap(pixel); }

    /// Takes the way out of every open panel.
    bool ClosePanels();
    static bool IsPanelOpen();

private:
    /// Long enough to sit through an interstitial.
    static constexpr float kPatienceSeconds = 6;

    void PanTowards(Vec2 pixel);

    Hand hand;
    std::function<void()> frame;
};

}  // namespace velliora
