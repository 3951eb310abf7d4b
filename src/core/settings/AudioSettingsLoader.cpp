#include "core/settings/AudioSettingsLoader.h"

#include "core/settings/Settings.h"
#include "platform/audio/AudioService.h"

namespace Game {
namespace {

float Decibels(float volume) {
    return 20 * std::log10(std::max(volume, 0.0f));
}

} // namespace

void AudioSettingsLoader::OnEnable() {
    AudioMixer& mixer = Engine::Get<AudioService>().MasterMixer();
    mixer.SetFloat(AudioMixer::SfxVolume, Decibels(SoundSettings::SoundFXVolume()));
    mixer.SetFloat(AudioMixer::MusicVolume, Decibels(SoundSettings::MusicVolume()));
    mixer.SetFloat(AudioMixer::VoiceVolume, Decibels(SoundSettings::VoiceVolume()));
}

} // namespace Game
