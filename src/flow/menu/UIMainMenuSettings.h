#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// The settings that matter outside a run. They take effect as they are moved, and are stored when it closes.
class UIMainMenuSettings : public Component {
public:
    Ref<Slider> _soundSlider, _musicSlider, _voiceSlider; // linear gains
    Ref<Toggle> _fpsToggle;
    Ref<Button> _continueButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Connect(Slider& slider, std::string_view bus);
};

} // namespace Game
