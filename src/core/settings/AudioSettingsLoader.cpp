/*
 * Turns linear volumes into decibels for the master mixer, and applies the three stored ones on
 * enabling.
 */
#include "core/settings/AudioSettingsLoader.h"

#include "core/settings/Settings.h"
#include "platform/audio/AudioService.h"

namespace Game {

void SetBusVolume(std::string_view bus, float gain) {
    // 20 * log10(gain) gives 0 dB for a gain of 1 and about -6 dB for 0.5.
    Engine::Get<AudioService>().MasterMixer().SetFloat(bus, 20 * std::log10(std::max(gain, 0.0f)));
}

void AudioSettingsLoader::OnEnable() {
    SetBusVolume(AudioMixer::SfxVolume, SoundSettings::SoundFXVolume());
    SetBusVolume(AudioMixer::MusicVolume, SoundSettings::MusicVolume());
    SetBusVolume(AudioMixer::VoiceVolume, SoundSettings::VoiceVolume());
}

} // namespace Game
