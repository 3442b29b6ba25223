#pragma once

#include "drive/Furnish.h"
#include "support/GameTest.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

/// The whole game inside a world, with the tutorials passed.
class WorldTest : public GameTest {
protected:
    /// The world as a new player finds it.
    void Enter(int world = 1) {
        Launch(kNoWorld);
        EnterWorld(*driver, world);
    }
    /// Every room built and staffed, and every item at `level`.
    void EnterFurnished(int world = 1, int level = 5) {
        Launch(kNoWorld);
        Furnish(*driver, world, level);
    }
    /// Quits, stays away, and comes back to the selected world.
    void Return(double secondsAway = 0) {
        options.scene = Scenes::ActiveName();
        Relaunch(secondsAway);
    }

    static GameManager& Director() { return *GameManager::instance; }
    static CustomTimeManager& Clock() { return *Player().timeManager; }
    static IRoomController& Room(RoomID id) { return *Director().GetRoom(id); }

    static void SetClock(int hours, int minutes) {
        Clock().hours = hours;
        Clock().minutes = minutes;
    }
    /// Runs frames until the condition holds; false if it has not within that many seconds.
    bool WaitUntil(auto condition, double seconds) {
        for (double frames = seconds * Driver::kFramesPerSecond; frames > 0 && !condition(); --frames) driver->Frame();
        return condition();
    }
};

}  // namespace velliora
