#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Plays clips by name ("music/world1"). It keeps its state the same whether or not a `Speaker` is there to be heard.
class AudioSource : public Behaviour {
public:
    /// Another clip stops the one that is playing; the same clip plays on.
    void SetClip(const std::string& name);
    const std::string& Clip() const { return clip; }
    /// Loops the clip. Does nothing if it is playing already, or there is none.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Plays a clip once, over whatever else is playing, at this source's volume.
    void PlayOneShot(const std::string& name);

    void SetVolume(float value);
    float Volume() const { return volume; }

    void OnHidden() override { Stop(); }

private:
    std::string clip;
    float volume = 1;
    bool playing = false;
};

}  // namespace velliora
