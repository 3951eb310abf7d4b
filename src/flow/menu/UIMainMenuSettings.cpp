/*
 * Ties three volume sliders and a frame rate toggle to the running game and to the stored
 * settings. Opening the panel fills the controls from the settings, moving a slider changes only
 * its mixer bus, and closing the panel writes the volumes back.
 */
#include "flow/menu/UIMainMenuSettings.h"

#include "core/settings/AudioSettingsLoader.h"
#include "core/settings/Settings.h"
#include "data/device/GameTweakManager.h"
#include "flow/menu/MenuStates.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIMainMenuSettings::Awake() {
    Connect(*_soundSlider, AudioMixer::SfxVolume);
    Connect(*_musicSlider, AudioMixer::MusicVolume);
    Connect(*_voiceSlider, AudioMixer::VoiceVolume);
    // The toggle chooses between 60 and 30 frames per second and hands the choice to
    // GameTweakManager at once, so OnDisable has nothing to write for it.
    _fpsToggle->OnValueChanged.Subscribe(this, [](bool isOn) { GameTweakManager::Instance()->SetFPS(isOn ? 60 : 30); });
    _continueButton->OnClick.Subscribe(this,
                                       [] { Services::Get<UIStateService>().SetState(MenuStates::Settings, false); });
}

void UIMainMenuSettings::Connect(Slider& slider, std::string_view bus) {
    // The bus name is captured as a view, so its characters must outlive the subscription.
    slider.OnValueChanged.Subscribe(this, [bus](float gain) { SetBusVolume(bus, gain); });
}

void UIMainMenuSettings::OnEnable() {
    // Filling in the controls must not run the handlers, which are meant for changes by the
    // player.
    _soundSlider->SetValueWithoutNotify(SoundSettings::SoundFXVolume());
    _musicSlider->SetValueWithoutNotify(SoundSettings::MusicVolume());
    _voiceSlider->SetValueWithoutNotify(SoundSettings::VoiceVolume());
    _fpsToggle->SetOnWithoutNotify(GameSettings::HigherFPS());
}

void UIMainMenuSettings::OnDisable() {
    SoundSettings::SetSoundFXVolume(_soundSlider->Value());
    SoundSettings::SetMusicVolume(_musicSlider->Value());
    SoundSettings::SetVoiceVolume(_voiceSlider->Value());
}

} // namespace Game
