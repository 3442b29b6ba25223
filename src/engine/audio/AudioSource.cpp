/*
 * Remembers clip, volume and playing state itself and passes each change on to the `Speaker` if
 * one exists.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Speaker.h"
#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(AudioSource);

void AudioSource::SetClip(const std::string& name) {
    if (clip == name) return;
    Stop();
    clip = name;
}

void AudioSource::Play() {
    if (playing || clip.empty()) return;
    playing = true;
    if (Speaker::Exists()) Speaker::Get().Play(this, clip, volume, Speaker::Repeat::Loop);
}

void AudioSource::Stop() {
    playing = false;
    // Ends this source's one-shots too, since the speaker matches channels by source.
    if (Speaker::Exists()) Speaker::Get().Stop(this);
}

void AudioSource::PlayOneShot(const std::string& name) {
    // A silent one-shot would only take up a channel.
    if (volume > 0 && Speaker::Exists()) Speaker::Get().Play(this, name, volume, Speaker::Repeat::Once);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (Speaker::Exists()) Speaker::Get().SetVolume(this, volume);
}

}  // namespace velliora
