#pragma once

// The player's settings. Reading one that is missing stores its default; setting one writes it to disk at once.
namespace Game {

// Volumes run from 0 to 1.
namespace SoundSettings {
float SoundFXVolume();
float MusicVolume();
float VoiceVolume();
int BloodLevel();

void SetSoundFXVolume(float volume);
void SetMusicVolume(float volume);
void SetVoiceVolume(float volume);
void SetBloodLevel(int level);
} // namespace SoundSettings

namespace GameSettings {
bool HigherFPS();
void SetHigherFPS(bool isOn);
} // namespace GameSettings

} // namespace Game
