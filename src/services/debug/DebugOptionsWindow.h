#pragma once

#include "core/Prelude.h"

namespace Game {

// Shows DebugOptions on the overlay, in every scene. F1 or three quick taps in the top left corner open and close it.
// The game goes on beneath it.
class DebugOptionsWindow : public Component {
public:
    void Awake() override { KeepAcrossScenes(Host()); }
    void Update() override;
    void OnGUI() override;

private:
    bool _isOpen = false;
    bool _wasKeyHeld = false;
};

} // namespace Game
