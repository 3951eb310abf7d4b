/*
 * Ties the pause menu to the game clock, the settings and the live systems they steer. The pause
 * signal activates the menu's object; OnEnable then requests a pause and loads the controls from
 * the settings. While it is open, each handler passes a moved control straight to the mixer, the
 * blood effects or the frame rate. OnDisable writes the sliders to SoundSettings and frees the
 * pause, whichever way the menu was closed.
 */
#include "flow/ui/UIGameplayPauseMenu.h"

#include "combat/effects/EffectManager.h"
#include "core/settings/AudioSettingsLoader.h"
#include "core/settings/Settings.h"
#include "core/time/TimeService.h"
#include "data/device/GameTweakManager.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "flow/GameProgression.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIGameplayPauseMenu::Awake() {
    _continueButton->OnClick.Subscribe(this, &UIGameplayPauseMenu::OnClick_Continue);
    _restartButton->OnClick.Subscribe(this, &UIGameplayPauseMenu::OnClick_Restart);
    _soundSlider->OnValueChanged.Subscribe(this, &UIGameplayPauseMenu::OnValueChange_SoundVolume);
    _musicSlider->OnValueChanged.Subscribe(this, &UIGameplayPauseMenu::OnValueChange_MusicVolume);
    _voiceSlider->OnValueChanged.Subscribe(this, &UIGameplayPauseMenu::OnValueChange_VoiceVolume);
    _bloodSlider->OnValueChanged.Subscribe(this, &UIGameplayPauseMenu::OnValueChange_BloodLevel);
    _fpsToggle->OnValueChanged.Subscribe(this, &UIGameplayPauseMenu::OnValueChange_FPSToggle);
    // Held from Awake to OnDestroy, not just while enabled, since the signal has to reach a menu
    // that is inactive.
    GameEvents::OnGamePaused.Register<&UIGameplayPauseMenu::SetPaused>(this);
}

void UIGameplayPauseMenu::OnDestroy() {
    GameEvents::OnGamePaused.Unregister<&UIGameplayPauseMenu::SetPaused>(this);
}

void UIGameplayPauseMenu::OnEnable() {
    Services::Get<TimeService>().RequestPause(this);
    // Set silently, or filling in the controls would run the change handlers as if the player had
    // moved them.
    _soundSlider->SetValueWithoutNotify(SoundSettings::SoundFXVolume());
    _musicSlider->SetValueWithoutNotify(SoundSettings::MusicVolume());
    _voiceSlider->SetValueWithoutNotify(SoundSettings::VoiceVolume());
    _bloodSlider->SetValueWithoutNotify(static_cast<float>(SoundSettings::BloodLevel()));
    _fpsToggle->SetOnWithoutNotify(GameSettings::HigherFPS());
    // The silent set above skipped the handler that refreshes this sample.
    ShowBloodColor();
}

void UIGameplayPauseMenu::OnDisable() {
    SoundSettings::SetSoundFXVolume(_soundSlider->Value());
    SoundSettings::SetMusicVolume(_musicSlider->Value());
    SoundSettings::SetVoiceVolume(_voiceSlider->Value());
    SoundSettings::SetBloodLevel(ToInt(_bloodSlider->Value()));
    Services::Get<TimeService>().FreePause(this);
}

void UIGameplayPauseMenu::OnClick_Continue() {
    Services::Get<UIStateService>().SetState(RunStates::Pause, false);
}

void UIGameplayPauseMenu::OnClick_Restart() {
    // Leaves the pause state first, so that the restart does not begin under it.
    OnClick_Continue();
    GameProgression::Instance()->OnPause_Restart();
}

void UIGameplayPauseMenu::OnValueChange_SoundVolume(float gain) {
    SetBusVolume(AudioMixer::SfxVolume, gain);
}

void UIGameplayPauseMenu::OnValueChange_MusicVolume(float gain) {
    SetBusVolume(AudioMixer::MusicVolume, gain);
}

void UIGameplayPauseMenu::OnValueChange_VoiceVolume(float gain) {
    SetBusVolume(AudioMixer::VoiceVolume, gain);
}

void UIGameplayPauseMenu::OnValueChange_BloodLevel(float level) {
    // The colour has to change first, since ShowBloodColor reads it back from the EffectManager.
    EffectManager::Instance()->ChangeBloodColor(ToInt(level));
    ShowBloodColor();
    GameManager::Instance()->BloodLevel = level;
}

void UIGameplayPauseMenu::OnValueChange_FPSToggle(bool isOn) {
    GameTweakManager::Instance()->SetFPS(isOn ? 60 : 30);
}

// Twice as bright as on the ground, where it is dark.
void UIGameplayPauseMenu::ShowBloodColor() {
    const Color bright = EffectManager::Instance()->BloodColor * 2;
    // Doubling can pass 1, so each channel is clamped: 0.3 gives 0.6, while 0.7 gives 1.4 and is
    // cut to 1.
    _imageBlood->color = {Clamp01(bright.r), Clamp01(bright.g), Clamp01(bright.b), Clamp01(bright.a)};
}

} // namespace Game
