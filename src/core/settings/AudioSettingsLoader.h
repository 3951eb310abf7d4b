#pragma once

#include "core/Prelude.h"

namespace Game {

// Sets a bus of the master mixer (AudioMixer::SfxVolume, ...) to a linear gain from 0 to 1, as a volume slider gives
// it.
void SetBusVolume(std::string_view bus, float gain);

// Applies the stored volumes to the mixer whenever it is enabled.
class AudioSettingsLoader : public Component {
public:
    void OnEnable() override;
};

} // namespace Game
