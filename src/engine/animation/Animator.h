#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class NodeRig;
class Playback;

/// Plays the clips that a controller under assets/animation picks from the parameters. It moves the joints of the
/// node's `Figure` or, where there is none, the node and its descendants by name. See docs/animation.md.
///
///     "Animator": {"controller": "Door"}
///
/// Unknown parameters are ignored. Hiding the node drops its triggers and starts the clips afresh.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    void SetBool(std::string_view parameter, bool value);
    void SetInteger(std::string_view parameter, int value);
    /// Holds for the next step only.
    void SetTrigger(std::string_view parameter);
    bool GetBool(std::string_view parameter) const;
    /// Clears every parameter and starts again from the first state.
    void Restart();

    /// Plays a clip from its start, whatever the parameters say, until `Restart` or another `Play`.
    void Play(std::string_view clip);
    /// Plays a clip once the running one has reached its end.
    void Queue(std::string_view clip);
    /// The running clip's name; empty before the first step.
    std::string_view CurrentClip() const;

    /// Raised with the name of each clip event that a step passes; never from inside one of the calls above.
    Signal<std::string_view> onEvent;

    const Playback& GetPlayback() const { return *playback; }

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;
    void OnHidden() override;

private:
    std::unique_ptr<Playback> playback;
    std::unique_ptr<NodeRig> rig;
    bool unscaledTime = false;
};

}  // namespace velliora
