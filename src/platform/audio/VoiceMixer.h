#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <span>
#include <vector>

#include "platform/audio/Voice.h"

namespace Platform {

// Decoded sound: 16-bit samples at VoiceMixer::SampleRate, left and right in turn, or a single channel that both
// sides play (half the memory for a sound recorded in mono).
struct Samples : std::vector<std::int16_t> {
    using std::vector<std::int16_t>::vector;

    int channels = 2;
};

// The arithmetic of mixing, free of any device: lays voices over the music, holds the din of battle to the level of
// the music however dense it gets, lowers both under speech, and keeps the sum from clipping. Not thread-safe; Render
// allocates and frees nothing.
class VoiceMixer {
public:
    static constexpr int SampleRate = 44100;

    // A voice whose samples are still being decoded begins when they are ready.
    void Start(const Voice& voice, std::shared_future<Samples> samples);
    // Fades the voice out over a few milliseconds, as a cut would click.
    void Stop(VoiceId id);
    void SetGain(AudioBus bus, float gain) { _buses[static_cast<std::size_t>(bus)].wanted = gain; }

    // The stream holds the music on entry and the whole mix on return.
    void Render(std::span<std::int16_t> stream);

private:
    struct Frame {
        float left = 0, right = 0;

        void Add(Frame other, float gain) {
            left += other.left * gain;
            right += other.right * gain;
        }
    };

    struct Playback {
        Voice voice;
        std::shared_future<Samples> source;
        const Samples* samples = nullptr; // once decoded
        double position = 0;              // in frames
        float fade = 1;
        bool isStopping = false;

        bool IsOver() const;
        Frame Next();
    };

    // Follows the wanted gain smoothly, so that a dragged slider or a fade does not crackle.
    struct Bus {
        float wanted = 0, gain = 0;
    };

    Frame MixFrame(Frame music);
    float DuckGain(bool isSpeaking);
    float DinGain(Frame din);
    float LimiterGain(Frame mix);

    std::vector<Playback> _playbacks;
    std::array<Bus, AudioBusCount> _buses;
    float _duckGain = 1;
    float _dinPower = 0;
    float _limiterGain = 1;
};

} // namespace Platform
