#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Component.h"

namespace Platform {

// Plays one clip at a time: starting one cuts off the one before, and so does disabling or destroying the source.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    AudioBus bus = AudioBus::Voice;

    // Plays the clip from its start. Does nothing while the source is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    VoiceId _voice = VoiceId::None;
};

} // namespace Platform
