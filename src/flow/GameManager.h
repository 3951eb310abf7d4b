#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "flow/FrameRateStats.h"
#include "flow/ui/RunStates.h"

namespace Game {

struct BattleGameData;
struct GameCharacterData;

NAMED_ENUM(TestModeEnum, None, AutoMoveUpgrade, AutoMove);

// Brings the game scene to life: waits for its assets and a game mode, starts the run's managers in their order, begins
// a fresh run or restores a stored one, and stores the run whenever the application loses focus.
class GameManager : public Singleton<GameManager> {
public:
    using TestModeEnum = Game::TestModeEnum;

    // The pools, and the weapon, level and collectible assets.
    static constexpr int NeededLoadCount = 4;
    static inline Observable<bool> ShowDebugButton;

    UIState gameStateUI = RunStates::Gameplay;
    UIState gameEndStateUI = RunStates::Victory;
    UIState gameOverState = RunStates::Defeat;
    UIState reviveState = RunStates::Revive;
    UIState pauseState = RunStates::Pause;

    // Owned by the character catalog.
    GameCharacterData* playerCharacter = nullptr;
    std::vector<GameCharacterData*> activeAicoCharacters;

    bool IsLogDataTrackingEnabled = false;
    bool IsLogDPassiveSkillsEnabled = false;
    bool IsLogEnemiesEnabled = false;
    bool IsLogFSMEnabled = true;
    bool AreBantersEnabled = false;
    bool AreAdvicesEnabled = false;
    bool IsRemoteConfigEnabled = false; // levels come from the remote configuration
    bool IsShopEnabled = true;          // the game attribute, where the database has it
    bool ShowUpgradeDebug = false;
    bool ShowDebug = false; // the frame-rate overlay

    float BloodLevel = 1; // 0 stops every splatter
    TestModeEnum TestMode = TestModeEnum::None;

    static void SetShowDebugButton(bool show) { ShowDebugButton.Set(show); }

    int LoadedAssetsCount() const { return _loadedAssetsCount; }
    bool IsGameReady() const { return _isGameReady; }
    float FPS() const { return _frameRate.Current(); }
    float AvgFPS30s() const { return _frameRate.Average(); }
    float LowestFPS30s() const { return _frameRate.Lowest(); }

    void OnFocusChanged(bool hasFocus);
    // Does nothing before the run is ready and restored, or once it is settled.
    void SaveGameRun();

    // The tunings of content/config are read as the game scene is made. A run never starts without one of them: the
    // first reader would fall over.
    static bool IsEveryTuningRead();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnApplicationFocus(bool hasFocus) override { OnFocusChanged(hasFocus); }
    void OnApplicationQuit() override;

private:
    void OnAssetLoaded();
    void InitializeIfDue();
    void Initialize();
    void OnGameDataLoaded();
    void StartLevel(std::optional<float> resumeTime);
    void OnLevelStarted(bool isFreshRun);
    Task<> ResumeRun(BattleGameData run);

    int _loadedAssetsCount = 0;
    bool _isInitializationStarted = false;
    bool _isGameReady = false;
    bool _isRestoring = false;
    FrameRateStats _frameRate;
};

} // namespace Game
