/*
 * Advances the scaled and unscaled clocks once a frame, and banks scaled time that TakeFixedStep
 * pays out one step per call.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace velliora {

void Time::BeginFrame(float realSeconds) {
    unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = freezer ? 0 : unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    fixedBacklog += delta;
    ++frame;
}

bool Time::TakeFixedStep() {
    if (fixedBacklog < kFixedStep) return false;
    fixedBacklog -= kFixedStep;
    return true;
}

}  // namespace velliora
