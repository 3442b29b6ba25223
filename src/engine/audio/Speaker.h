#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ambient.h"

struct Mix_Chunk;

namespace velliora {

class AudioSource;

/// The audio device. With none to open, or a clip that cannot be read, there is silence and a line in the log.
class Speaker : public Ambient<Speaker> {
public:
    enum class Repeat { Once, Loop };

    /// `folder` holds the clips that the build rendered, as <name>.wav.
    explicit Speaker(std::string folder);
    ~Speaker();

    void Play(const AudioSource* source, const std::string& clip, float volume, Repeat repeat);
    void Stop(const AudioSource* source);
    void SetVolume(const AudioSource* source, float volume);
    void SetPaused(bool paused);

private:
    using Sound = std::shared_ptr<Mix_Chunk>;
    struct Channel {
        const AudioSource* source = nullptr;
        Sound sound;
    };
    static constexpr int kChannels = 16;

    Sound Load(const std::string& clip) const;

    std::string folder;
    bool isOpen = false;
    std::array<Channel, kChannels> channels;
    std::map<std::string, Sound> effects;  ///< Loops are large, and are only kept while they play.
};

}  // namespace velliora
