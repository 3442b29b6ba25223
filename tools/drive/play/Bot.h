#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "drive/play/Controls.h"

namespace velliora {

class Driver;

/// A sensible player, who buys nothing for money and watches no optional ad. It may read the game's state to decide,
/// but acts through taps and drags alone.
class Bot {
public:
    /// `afterFrame` lets a test watch, or interfere.
    explicit Bot(Driver& driver, std::function<void()> afterFrame = {});
    /// `frame` advances the game, by as much as it likes.
    explicit Bot(const std::function<void()>& frame) : controls(frame) {}

    /// Plays for that long, and then finishes what it is in the middle of.
    void Play(double seconds);
    /// Does the one most pressing thing, or waits a moment.
    void Act();
    void StayInThisWorld();

private:
    void FollowTutorial();
    bool DoChore();

    Controls controls;
    std::map<std::string_view, double> nextTurn;  ///< By chore, the time before which it is not looked at again.
    double lastLed = 0;                           ///< When a tutorial last spoke or pointed.
};

}  // namespace velliora
