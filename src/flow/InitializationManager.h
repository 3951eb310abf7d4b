#pragma once

#include "core/Singleton.h"

namespace Game {

class IdfaInit;

// Runs start-up, from tracking consent to the start of analytics. Once the start screen has then chosen a game mode, it
// checks for a network and picks the first scene. Kept across scenes: every load of game data waits for it.
class InitializationManager : public Singleton<InitializationManager> {
public:
    Ref<IdfaInit> consent; // optional

    // Analytics has reported its start, successful or not.
    bool IsInitialized = false;

    // Asks the player to sign in to the device's game services.
    void TryToAuthenticate();

    void Awake() override { KeepAcrossScenes(Host()); }
    void OnEnable() override;
    void Start() override { StartTask(InitializationAsync()); }
    void OnDisable() override;

private:
    Task<> InitializationAsync();
    void OnAnalyticsStarted(bool succeeded);
    void OnGameModeSelected();
};

} // namespace Game
