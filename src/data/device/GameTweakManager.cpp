/*
 * Applies the stored frame rate choice at start and each new one at once.
 */
#include "data/device/GameTweakManager.h"

#include "core/settings/Settings.h"

namespace Game {

void GameTweakManager::Awake() {
    if (Instance() == this)
        KeepAcrossScenes(Host());
    else
        Destroy(Host());
}

void GameTweakManager::Start() {
    Engine::Current().targetFrameRate = GameSettings::HigherFPS() ? HighFrameRate : LowFrameRate;
}

void GameTweakManager::SetFPS(int value) {
    Engine::Current().targetFrameRate = value;
    // 45 stores true, so the next launch runs at 60; 30 stores false.
    GameSettings::SetHigherFPS(value > LowFrameRate);
}

} // namespace Game
