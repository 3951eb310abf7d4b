/*
 * Mixes 16-bit stereo in place, one frame at a time. Render picks up recordings that have finished
 * decoding, then MixFrame sums the playbacks by bus and LimiterGain scales the result. The
 * smoothed gains carry over from frame to frame and move by per-frame steps, so each of their
 * helpers must run exactly once per frame.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float FullScale = 32768;
// -23 dBFS RMS, just under the average level of the music.
constexpr float DinCeiling = 0.07f;
// The share by which music and din drop under speech at full volume.
constexpr float DuckDepth = 0.55f;
constexpr float PeakCeiling = 0.95f;

// The share of a time span that one frame takes.
constexpr float PerFrame(float seconds) {
    return 1 / (seconds * VoiceMixer::SampleRate);
}
// 0.008 s is 352.8 frames, so a stopped voice loses about 0.0028 of its fade per frame and is
// silent after 353.
constexpr float StopRate = PerFrame(0.008f);
constexpr float GainRate = PerFrame(0.02f);
constexpr float DuckRate = PerFrame(0.4f);
constexpr float DinRate = PerFrame(0.15f);
constexpr float LimiterReleaseRate = PerFrame(0.12f);
// Added to the din's power so that it never decays into denormal numbers, which are slow.
constexpr float PowerFloor = 1e-12f;

} // namespace

void VoiceMixer::Start(const Voice& voice, std::shared_future<Samples> samples) {
    // Finished playbacks are removed here because Render must not free memory; until the next
    // Start it merely skips them.
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.IsOver(); });
    _playbacks.push_back({.voice = voice, .source = std::move(samples)});
}

void VoiceMixer::Stop(VoiceId id) {
    for (Playback& playback : _playbacks) {
        if (playback.voice.id != id)
            continue;
        playback.isStopping = true;
        // Nothing has been heard yet, so there is no click to avoid. The fade only falls in Next,
        // so a voice still decoding would otherwise sound briefly once ready.
        if (playback.position == 0)
            playback.fade = 0;
    }
}

void VoiceMixer::Render(std::span<std::int16_t> stream) {
    // The zero wait only polls, so decoding never holds up the mix. The pointer stays good because
    // source keeps the shared result alive.
    for (Playback& playback : _playbacks)
        if (!playback.samples && playback.source.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            playback.samples = &playback.source.get();

    for (std::size_t at = 0; at + 1 < stream.size(); at += 2) {
        const Frame mix = MixFrame({stream[at] / FullScale, stream[at + 1] / FullScale});
        // The limited peak is at most 0.95 * 32768, about 31130, so the casts below fit 16 bits.
        const float scale = LimiterGain(mix) * FullScale;
        stream[at] = static_cast<std::int16_t>(mix.left * scale);
        stream[at + 1] = static_cast<std::int16_t>(mix.right * scale);
    }
}

VoiceMixer::Frame VoiceMixer::MixFrame(Frame music) {
    std::array<Frame, AudioBusCount> sums;
    const auto sumOf = [&sums](AudioBus bus) -> Frame& { return sums[static_cast<std::size_t>(bus)]; };
    Frame din;
    bool isSpeaking = false;
    for (Playback& playback : _playbacks) {
        if (!playback.samples || playback.IsOver())
            continue;
        (playback.voice.isDin ? din : sumOf(playback.voice.bus)).Add(playback.Next(), 1);
        isSpeaking |= playback.voice.bus == AudioBus::Voice;
    }
    // Both gains need the finished loop: one asks whether speech sounded, the other measures the
    // whole din. Other effects are already in their bus and are not ducked.
    const float duck = DuckGain(isSpeaking);
    sumOf(AudioBus::Music).Add(music, duck);
    sumOf(AudioBus::Sfx).Add(din, DinGain(din) * duck);

    Frame mix;
    for (std::size_t index = 0; index < AudioBusCount; ++index) {
        Bus& bus = _buses[index];
        bus.gain += std::clamp(bus.wanted - bus.gain, -GainRate, GainRate);
        mix.Add(sums[index], bus.gain);
    }
    return mix;
}

float VoiceMixer::DuckGain(bool isSpeaking) {
    const float speechGain = isSpeaking ? _buses[static_cast<std::size_t>(AudioBus::Voice)].gain : 0;
    // Speech at gain 1 gives a target of 0.45, reached from 1 in about 0.22 s. Speech on a muted
    // bus ducks nothing.
    _duckGain += std::clamp(1 - DuckDepth * speechGain - _duckGain, -DuckRate, DuckRate);
    return _duckGain;
}

float VoiceMixer::DinGain(Frame din) {
    const float power = (din.left * din.left + din.right * din.right) / 2 + PowerFloor;
    // A running average of power, so single peaks hardly move the gain. A steady level of 0.14
    // settles at 0.07 / 0.14 = 0.5, while din below the ceiling is left as it is.
    _dinPower += (power - _dinPower) * DinRate;
    return std::min(1.0f, DinCeiling / std::sqrt(_dinPower));
}

// Drops at once to whatever keeps this frame under the ceiling, and recovers slowly.
float VoiceMixer::LimiterGain(Frame mix) {
    // Including the ceiling keeps the divisor above zero in silence and the gain at or below 1.
    const float peak = std::max({std::abs(mix.left), std::abs(mix.right), PeakCeiling});
    _limiterGain = std::min(_limiterGain * (1 + LimiterReleaseRate), PeakCeiling / peak);
    return _limiterGain;
}

bool VoiceMixer::Playback::IsOver() const {
    // Ends one frame early because Next also reads the following frame: 500 frames end at position
    // 499.
    return fade <= 0 || (samples && static_cast<std::size_t>(position) + 1 >=
                                        samples->size() / static_cast<std::size_t>(samples->channels));
}

VoiceMixer::Frame VoiceMixer::Playback::Next() {
    const auto frame = static_cast<std::size_t>(position);
    const auto between = static_cast<float>(position - static_cast<double>(frame));
    const auto step = static_cast<std::size_t>(samples->channels);
    // Blends neighbouring frames: position 10.25 takes three quarters of frame 10 and one quarter
    // of frame 11. With one channel, step - 1 is 0 and both sides read the same sample.
    const auto channel = [&](std::size_t at) {
        const float from = (*samples)[at], to = (*samples)[at + step];
        return (from + (to - from) * between) * fade / FullScale;
    };
    const Frame result{channel(step * frame), channel(step * frame + step - 1)};
    position += voice.speed;
    if (isStopping)
        fade -= StopRate;
    return result;
}

} // namespace Platform
