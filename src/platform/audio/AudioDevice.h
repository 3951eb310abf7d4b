#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/Voice.h"

namespace Platform {

class AudioClip;

// The door to the loudspeaker. It decides nothing: the audio service says what plays and when. This base class is the
// silent device. Called from the main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Has a file read in the background, so that its first play waits for no disk.
    virtual void Preload(const std::filesystem::path&) {}
    virtual void StartFile(const Voice&, const std::filesystem::path&) {}
    virtual void StartClip(const Voice&, std::shared_ptr<const AudioClip>) {}
    virtual void Stop(VoiceId) {}

    // Loops a file, in place of the one before, from a position in seconds.
    virtual void StartMusic(const std::filesystem::path&, double /*position*/) {}
    virtual void StopMusic() {}

    virtual void SetGain(AudioBus, float) {}

    // What the sound effects held decoded take, in bytes.
    virtual std::size_t DecodedBytes() const { return 0; }
};

// The machine's sound output. Where there is none, one line says so and the silent device is returned.
std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace Platform
