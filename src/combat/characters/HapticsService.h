#pragma once

#include "core/Prelude.h"
#include "platform/hosted/Haptics.h"

namespace Game {

// The game's one entry to the device's haptic feedback.
class HapticsService : public Service {
public:
    static void DoHaptic(HapticPreset preset) { Engine::Get<Haptics>().Play(preset); }
};

} // namespace Game
