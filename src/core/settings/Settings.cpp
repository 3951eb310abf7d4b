/*
 * Keeps each setting as one preference entry, described by a key and a default, and lets the
 * public functions forward to it. Reads go to the preference store each time, so no copy here can
 * fall out of step with it.
 */
#include "core/settings/Settings.h"

#include "platform/storage/Preferences.h"

namespace Game {
namespace {

using Platform::Preferences;

template <class T>
struct Setting {
    std::string_view key;
    T fallback;

    T Get() const {
        // The default is stored without a flush; only Set forces the disk write.
        if (!Preferences::Get().HasKey(key))
            Store(fallback);
        if constexpr (std::is_same_v<T, float>)
            return Preferences::Get().GetFloat(key, fallback);
        else
            return Preferences::Get().GetInt(key, fallback);
    }

    void Set(T value) const {
        Store(value);
        Preferences::Get().Flush();
    }

    // Overloaded on the exact type, so Store(value) picks the float or the int entry to match what
    // Get reads.
    void Store(float value) const { Preferences::Get().SetFloat(key, value); }
    void Store(int value) const { Preferences::Get().SetInt(key, value); }
};

constexpr Setting<float> Effects{"SoundSettings_SoundFXVolume", 1};
constexpr Setting<float> Music{"SoundSettings_MusicVolume", 1};
constexpr Setting<float> Voice{"SoundSettings_VoiceVolume", 1};
constexpr Setting<int> Blood{"SoundSettings_BloodLevel", 3};
constexpr Setting<int> HigherFrameRate{"GameSettings_HigherFPS", 0};

} // namespace

float SoundSettings::SoundFXVolume() {
    return Effects.Get();
}

float SoundSettings::MusicVolume() {
    return Music.Get();
}

float SoundSettings::VoiceVolume() {
    return Voice.Get();
}

int SoundSettings::BloodLevel() {
    return Blood.Get();
}

void SoundSettings::SetSoundFXVolume(float volume) {
    Effects.Set(volume);
}

void SoundSettings::SetMusicVolume(float volume) {
    Music.Set(volume);
}

void SoundSettings::SetVoiceVolume(float volume) {
    Voice.Set(volume);
}

void SoundSettings::SetBloodLevel(int level) {
    Blood.Set(level);
}

bool GameSettings::HigherFPS() {
    // Only 1 means on; 0 or another stored number reads as off.
    return HigherFrameRate.Get() == 1;
}

void GameSettings::SetHigherFPS(bool isOn) {
    HigherFrameRate.Set(isOn ? 1 : 0);
}

} // namespace Game
