#pragma once

#include <string>

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

struct EnemyWave;

// The testers' panel in the game scene: tuning, overlays and cheats. The game stands still while it is shown.
class DebugManager : public Component {
public:
    // Set by the builder, which also binds the plain buttons to the operations below.
    Ref<Camera> _mainCamera; // the camera manager's when not set
    Ref<Slider> cameraSizeSlider, moveThresholdSlider;
    Ref<InputField> cameraSizeCounterInput, moveThresholdInput, playerSpeedInput, enemySpeedInput;
    Ref<Toggle> binaryMovementToggle, EnableAdvicesToggle, EnableBantersToggle, higherFpsToggle;
    Ref<TextLabel> activeEnemiesCounterTMP, versionNumber;
    Ref<Button> Closebutton, EndButton, UpdateRemoteConfigButton;
    Ref<Dropdown> _gameDataDropdown;
    Ref<SceneObject> debugPanel;
    UIState _debugState;

    // The panel
    void ToggleDebugPanel();
    void OnClose();
    void GameEnd() { OnClose(); }
    // To the main menu, without settling the run.
    void Restart();

    // Tuning. A text that is no number changes nothing.
    void SetCameraSizeOnValueChanged(float size);
    void SetCameraSizeOnValueChanged(const std::string& text);
    void SetPlayerThresholdMovementOnValueChanged(float threshold);
    void SetPlayerThresholdMovementOnValueChanged(const std::string& text);
    static void SetPlayerBinaryMovement(bool on);
    static void SetPlayerSpeed(const std::string& text);
    static void SetEnemySpeed(const std::string& text);
    static void SetTargetFpsHigher(bool on);
    // A run always has the one companion.
    static void SetNumAICOs(const std::string& /*text*/) {}

    // What is drawn for testers
    static void ToggleDebugSpawnAreas();
    void ToggleGameplayAICODebug();
    static void ToggleUpgradeDebug();

    // Cheats
    // Four levels up, or as many as it has left.
    static void UpgradeWeapon(WeaponType weaponType);
    static void MaxOut();
    static void MaxOutINF();
    static void LifeINF();
    // Leaves him one point of health.
    static void KillPlayer();
    static void LevelUp();
    // The game plays itself, and the screen stays awake.
    static void ToggleTestMode();
    static void DoBossEncounter();
    static void DoKillBoss();
    // One enemy of a random kind. The row must outlast it.
    void SpawnEnemy(const EnemyWave& wave);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();
    void LoadSettings();
    void RefreshEnemyCount();

    static inline bool _testMode = false;
    bool _isInitialized = false;
};

} // namespace Game
