#pragma once

#include <cstdint>

#include "engine/core/Ambient.h"
#include "engine/core/Object.h"

namespace velliora {

/// Frame time, in seconds.
class Time : public Ambient<Time> {
public:
    static constexpr float kFixedStep = 0.02f;
    /// The most that one frame counts for, however long the stall was.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// This frame's length, scaled.
    static float Delta() { return Get().delta; }
    static float UnscaledDelta() { return Get().unscaledDelta; }
    /// Scaled time since launch.
    static double Now() { return Get().now; }
    static double UnscaledNow() { return Get().unscaledNow; }
    static std::int64_t Frame() { return Get().frame; }

    static float Scale() { return Get().scale; }
    /// The last value set in a frame applies to the next.
    static void SetScale(float value) { Get().scale = value; }
    /// Stops scaled time, whatever the scale, for as long as `holder` lives. Null lets it run again.
    static void FreezeFor(const Object* holder) { Get().freezer = holder; }

    void BeginFrame(float realSeconds);
    /// True once for each fixed step that is due.
    bool TakeFixedStep();

private:
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    float fixedBacklog = 0;
    Ref<const Object> freezer;
};

}  // namespace velliora
