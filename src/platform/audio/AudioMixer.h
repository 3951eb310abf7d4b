#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Platform {

enum class AudioBus { Sfx, Music, Voice };
inline constexpr std::size_t AudioBusCount = 3;

// The volumes that the player sets, one for each bus, exposed by name and in decibels. They start at 0 dB, which is
// also the most that is applied; -80 dB and below, minus infinity included, are silence.
class AudioMixer {
public:
    static constexpr std::string_view SfxVolume = "SfxVolume";
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view VoiceVolume = "VoiceVolume";

    // False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    // The factor on the bus's samples, from 0 to 1.
    float Gain(AudioBus bus) const;

private:
    std::array<float, AudioBusCount> _decibels{};
};

} // namespace Platform
