#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace velliora {

/// One run of a controller: its parameters, the clip that they pick and the clips still fading out.
/// Advancing only moves clocks; poses are worked out when they are sampled.
class Playback {
public:
    explicit Playback(std::shared_ptr<const Controller> controller);

    void Set(std::string_view parameter, int value);
    int Get(std::string_view parameter) const;
    void Trigger(std::string_view parameter);
    /// False when the controller has no such clip.
    bool Play(std::string_view clip);
    bool Queue(std::string_view clip);
    /// Drops the triggers and whatever was playing.
    void Stop();
    void ClearParameters();

    /// Returns the names of the clip events passed.
    std::vector<std::string_view> Advance(float seconds);

    /// The clip playing, or null.
    const Clip* Current() const { return layers.empty() ? nullptr : layers.back().clip; }
    /// Whether the last advance could have changed the pose.
    bool HasMoved() const { return moved; }
    PartPose Sample(std::string_view part, const PartPose& rest = {}) const;
    const Controller& GetController() const { return *controller; }

private:
    struct Layer {
        const Clip* clip = nullptr;  ///< Null is the rest pose.
        float time = 0;
        float weight = 0;
        float blend = 0;

        bool IsFinished() const { return !clip || (!clip->loop && time >= clip->length); }
    };

    int IndexOf(std::string_view parameter) const;
    const Clip* Find(std::string_view name) const;
    bool IsTriggered(const Clip& clip) const;
    bool CanPlay(const Clip& clip) const;
    void Choose();
    void Start(const Clip* clip);
    void AdvanceLayers(float seconds);

    std::shared_ptr<const Controller> controller;
    std::vector<int> values;
    std::vector<int> triggers;
    std::vector<Layer> layers;  ///< Oldest first.
    const Clip* queued = nullptr;
    bool isDirected = false;  ///< `Play` or `Queue` has taken over from the parameters.
    bool mustChoose = true;
    bool moved = false;
};

}  // namespace velliora
