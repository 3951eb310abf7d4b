#pragma once

#include "flow/ui/BaseUI.h"
#include "platform/Forward.h"

namespace Game {

// The pause menu with the player's settings. They take effect as they are moved, and are stored when it closes.
class UIGameplayPauseMenu : public BaseUI {
public:
    Ref<Slider> _soundSlider, _musicSlider, _voiceSlider; // linear gains
    Ref<Slider> _bloodSlider;                             // none, blue, green, red
    Ref<Image> _imageBlood;
    Ref<Toggle> _fpsToggle;
    Ref<Button> _continueButton, _restartButton;

    void OnClick_Continue();
    // Gives the run up, unpaid.
    void OnClick_Restart();
    void OnValueChange_SoundVolume(float gain);
    void OnValueChange_MusicVolume(float gain);
    void OnValueChange_VoiceVolume(float gain);
    void OnValueChange_BloodLevel(float level);
    void OnValueChange_FPSToggle(bool isOn);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetPaused() { Host().SetActive(true); }
    void ShowBloodColor();
};

} // namespace Game
