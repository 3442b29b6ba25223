#pragma once

#include "agents/staff/BaseStaff.h"

namespace velliora {

/// A worker who now and then dozes off on its post, until it is tapped or has slept enough.
class SleepyStaff : public BaseStaff {
public:
    void Step() override;

protected:
    /// Those who are hired half rested cannot fall asleep in their first minute.
    static constexpr float kHalfRestedSeconds = 60;

    explicit SleepyStaff(float awakeSeconds) : dtSleep(awakeSeconds) {}

    /// One test for sleep, with a draw from `lowestDraw` to 999. True if it fell asleep.
    bool TryFallAsleep(int lowestDraw);
    bool IsAtPost() const;
    bool WasTapped() const;
    static bool IsSleepSkipped();
    /// One frame of sleep. True when it is over: by time, by closing or because the player paid for that.
    bool SleepOn();

private:
    /// True, once, when it is on its post and has been awake long enough.
    bool IsEnableSleep();

    float dtSleep;  ///< Seconds since it last fell asleep.
};

}  // namespace velliora
