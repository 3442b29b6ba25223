#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "foundation/sound/SoundID.h"

namespace velliora {

class AudioSource;
enum class RoomID;
struct SoundClips;

/// Plays the world's music, the ambience of the room being looked at, and the interface's effects.
class SoundManager : public Behaviour {
public:
    static inline Ref<SoundManager> instance;

    SoundManager();
    ~SoundManager() override;

    void OnCreate() override;
    void OnFirstFrame() override;

    /// The selected world's music, if music is on. One that is playing already goes on.
    void PlayMusic();
    void PauseMusic();
    void PlaySound();
    void PauseSound();

    /// A room without an ambience of its own replays the last one.
    void PlaySubMusic(RoomID roomID);
    void StopSubMusic();
    void PlaySubMusicSleep();
    void PlaySoundEffect(SoundID id);

    Ref<AudioSource> _SourceBG;
    Ref<AudioSource> _SourceSubBG;
    Ref<AudioSource> _SourceEffect;

private:
    std::unique_ptr<const SoundClips> clips;
};

}  // namespace velliora
