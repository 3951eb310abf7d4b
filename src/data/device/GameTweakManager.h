#pragma once

#include "core/Singleton.h"

namespace Game {

// Caps the frame rate at 60 or 30, as the player's setting asks. Survives scene changes.
class GameTweakManager : public Singleton<GameTweakManager> {
public:
    static constexpr int HighFrameRate = 60;
    static constexpr int LowFrameRate = 30;

    void Awake() override;
    void Start() override;

    // Applies at once. What is stored for later launches is only whether it lies above the low rate.
    void SetFPS(int value);
};

} // namespace Game
