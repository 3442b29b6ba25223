#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace velliora {

/// How far one joint or node is from its rest.
struct PartPose {
    Vec3 offset{0};
    Vec3 turn{0};  ///< Euler angles, in degrees.
    Vec3 scale{1};
    float alpha = 1;
    float show = 1;

    /// Angles take the shorter way round.
    static PartPose Mix(const PartPose& from, const PartPose& to, float share);
};

/// One number of a `PartPose` over the course of a clip.
struct Track {
    /// Where in the pose a channel's value goes.
    using Channel = void (*)(PartPose&, float);

    struct Key {
        float time = 0;  ///< From 0 to 1.
        float value = 0;
        float slope = 0;
    };

    Channel channel = nullptr;
    std::vector<Key> keys;

    /// Sets the slopes for a curve that is smooth and never overshoots its keys.
    void Smooth(bool wraps);
    float Sample(float time, bool linear) const;
};

/// A movement of named parts, and the conditions under which a controller plays it.
struct Clip {
    struct Part {
        std::string name;
        std::vector<Track> tracks;
    };
    struct Event {
        std::string name;
        float time = 0;  ///< From 0 to 1.
    };
    struct Condition {
        int parameter = 0;
        int value = 0;
    };
    static constexpr int kNoTrigger = -1;

    std::string name;
    float length = 1;     ///< Seconds.
    float blend = 0.15f;  ///< Seconds over which it takes over from the clip before.
    bool loop = false;
    bool linear = false;
    std::vector<Part> parts;
    std::vector<Event> events;
    std::vector<Condition> conditions;
    int trigger = kNoTrigger;

    /// `rest` with this clip's tracks for that part written over it.
    PartPose Sample(std::string_view part, float seconds, PartPose rest) const;
};

/// Clips in order of precedence: the first whose conditions hold is the one that plays.
struct Controller {
    std::vector<std::string> parameters;
    std::vector<Clip> clips;
};

}  // namespace velliora
