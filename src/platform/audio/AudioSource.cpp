/*
 * Plays clips through the AudioService, keeping the last voice's id so that it can be stopped or
 * asked about.
 */
#include "platform/audio/AudioSource.h"

#include <utility>

#include "platform/audio/AudioService.h"
#include "platform/scene/Engine.h"

namespace Platform {

void AudioSource::Play() {
    Stop();
    if (IsActiveAndEnabled())
        _voice = Engine::Get<AudioService>().Play(clip, bus);
}

void AudioSource::Stop() {
    // The id is forgotten as it is handed over, so a second Stop does nothing.
    if (_voice != VoiceId::None)
        Engine::Get<AudioService>().Stop(std::exchange(_voice, VoiceId::None));
}

bool AudioSource::IsPlaying() const {
    return Engine::Get<AudioService>().IsPlaying(_voice);
}

} // namespace Platform
