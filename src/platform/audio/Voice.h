#pragma once

#include <cstdint>

#include "platform/audio/AudioMixer.h"

namespace Platform {

// Names one play of a sound; never used twice.
enum class VoiceId : std::uint64_t { None };

// How one play of a recording is to sound.
struct Voice {
    VoiceId id = VoiceId::None;
    AudioBus bus = AudioBus::Sfx;
    float speed = 1;    // 2 is an octave up and half as long
    bool isDin = false; // one of the many sounds of battle, which are held below the music together
};

} // namespace Platform
