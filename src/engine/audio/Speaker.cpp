/*
 * Plays clips through SDL_mixer on a fixed set of channels and records which source started each,
 * so that stopping or changing volume can find them. One-shot sounds stay cached in `effects`,
 * while a loop is loaded for each start and held by its channel alone.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace velliora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

void SetChannelVolume(int channel, float volume) {
    // Clamping matters below 0 as well, where `Mix_Volume` would only query. A volume of 0.5
    // becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

Speaker::Speaker(std::string folder) : folder(std::move(folder)) {
    isOpen = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (isOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Warning("No sound: {}", SDL_GetError());
    }
}

Speaker::~Speaker() {
    if (!isOpen) return;
    Mix_HaltChannel(-1);
    // Chunks must be freed before the mixer closes, and the members would otherwise outlive this
    // body.
    channels = {};
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::Sound Speaker::Load(const std::string& clip) const {
    Mix_Chunk* chunk = Mix_LoadWAV((folder + "/" + clip + ".wav").c_str());
    if (!chunk) Log::Warning("Cannot play {}: {}", clip, SDL_GetError());
    return {chunk, Mix_FreeChunk};
}

void Speaker::Play(const AudioSource* source, const std::string& clip, float volume, Repeat repeat) {
    const int channel = isOpen ? Mix_GroupAvailable(-1) : -1;
    // With all 16 channels busy, the new sound is dropped.
    if (channel < 0) return;
    // A failed load is cached too, so a missing effect is logged once.
    if (repeat == Repeat::Once && !effects.contains(clip)) effects[clip] = Load(clip);
    channels[channel] = {source, repeat == Repeat::Once ? effects[clip] : Load(clip)};
    if (!channels[channel].sound) return;
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, channels[channel].sound.get(), repeat == Repeat::Loop ? -1 : 0);
}

void Speaker::Stop(const AudioSource* source) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A finished sound keeps its entry until the channel is reused.
        if (channels[channel].source != source) continue;
        Mix_HaltChannel(channel);
        channels[channel] = {};
    }
}

void Speaker::SetVolume(const AudioSource* source, float volume) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels[channel].source == source) SetChannelVolume(channel, volume);
    }
}

void Speaker::SetPaused(bool paused) {
    if (isOpen) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace velliora
