#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float SilentDecibels = -80;
// In the order of AudioBus.
constexpr std::array Parameters{AudioMixer::SfxVolume, AudioMixer::MusicVolume, AudioMixer::VoiceVolume};

std::size_t BusOf(std::string_view parameter) {
    return static_cast<std::size_t>(std::ranges::find(Parameters, parameter) - Parameters.begin());
}

} // namespace

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const std::size_t bus = BusOf(parameter);
    if (bus == AudioBusCount)
        return false;
    _decibels[bus] = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const std::size_t bus = BusOf(parameter);
    return bus < AudioBusCount ? std::optional(_decibels[bus]) : std::nullopt;
}

float AudioMixer::Gain(AudioBus bus) const {
    const float decibels = _decibels[static_cast<std::size_t>(bus)];
    // Asked this way round so that NaN, the logarithm of a negative volume, is silence too.
    return decibels > SilentDecibels ? std::pow(10.0f, std::min(decibels, 0.0f) / 20) : 0;
}

} // namespace Platform
