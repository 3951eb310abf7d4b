#pragma once

#include "core/Prelude.h"

namespace Game {

// Applies the stored volumes to the mixer whenever it is enabled.
class AudioSettingsLoader : public Component {
public:
    void OnEnable() override;
};

} // namespace Game
