#pragma once

#include "engine/time/Time.h"

namespace velliora::minigame {

/// Runs a timer down, and tells whether it has run out. It stays run out until the caller winds it up again.
inline bool CountDown(float& counter, float seconds = Time::Delta()) {
    counter -= seconds;
    return counter <= 0;
}

}  // namespace velliora::minigame
