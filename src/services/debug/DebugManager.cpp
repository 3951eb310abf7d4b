/*
 * Drives the testers' panel: showing it pauses the game and fills the controls from live values,
 * and what is entered goes straight back into the game. OnEnable asks for the pause, wires the
 * controls the first time and then reads the settings; OnDisable gives the pause back under the
 * same owner. The tuned values live in the camera, the player's movement, the enemy manager, the
 * engine and the game manager, so the controls are just a view of them. They are refilled without
 * notifying, or a refresh would count as an edit.
 */
#include "services/debug/DebugManager.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "companion/FSMLogger.h"
#include "core/time/FPSDisplay.h"
#include "core/time/TimeService.h"
#include "data/GameDataManager.h"
#include "data/backend/RemoteConfigManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "flow/GameManager.h"
#include "flow/GameProgression.h"
#include "flow/SceneTransitionManager.h"
#include "platform/base/Console.h"
#include "platform/base/Text.h"
#include "platform/hosted/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIStateService.h"
#include "services/debug/DebugAreas.h"

namespace Game {
namespace {

constexpr int HigherFrameRate = 60, LowerFrameRate = 30;

// Looked up at each call and not kept, so the callers work on the current player's controller. A
// player must exist by then.
PlayerMoveController& PlayerMovement() {
    return *PlayerManager::Instance()->PlayerMoveController;
}

// Two decimals, so 5 reads "5.00" and 0.126 reads "0.13". The value in the game keeps its full
// precision.
void ShowNumber(InputField& field, float value) {
    field.SetText(fmt::format("{:.2f}", value));
}

void ShowNumber(Slider& slider, InputField& field, float value) {
    slider.SetValueWithoutNotify(value);
    ShowNumber(field, value);
}

void Flip(bool& flag) {
    flag = !flag;
}

// An owner that does not exist is passed over, so the other overlays still switch.
template <class Owner>
void FlipShowDebug(Owner* owner) {
    if (owner)
        Flip(owner->showDebug);
}

} // namespace

void DebugManager::OnEnable() {
    Services::Get<TimeService>().RequestPause(this);
    Initialize();
    LoadSettings();
}

void DebugManager::OnDisable() {
    Services::Get<TimeService>().FreePause(this);
}

// The exchange returns the old flag, so the wiring below is done at the first showing only. Run
// twice, it would subscribe the handlers again.
void DebugManager::Initialize() {
    if (std::exchange(_isInitialized, true))
        return;
    // A camera set by the builder wins. This has to come before LoadSettings, which reads the
    // camera's size.
    if (!_mainCamera)
        _mainCamera = CameraManager::Instance()->mainCamera;
    versionNumber->SetText("v " + Device::ApplicationVersion());

    // The generic lambda serves both controls: the slider passes a float and the field a string,
    // and the type picks the overload.
    const auto setCameraSize = [this](const auto& value) { SetCameraSizeOnValueChanged(value); };
    cameraSizeSlider->OnValueChanged.Subscribe(this, setCameraSize);
    cameraSizeCounterInput->OnSubmit.Subscribe(this, setCameraSize);
    const auto setThreshold = [this](const auto& value) { SetPlayerThresholdMovementOnValueChanged(value); };
    moveThresholdSlider->OnValueChanged.Subscribe(this, setThreshold);
    moveThresholdInput->OnSubmit.Subscribe(this, setThreshold);
    playerSpeedInput->OnSubmit.Subscribe(this, SetPlayerSpeed);
    enemySpeedInput->OnSubmit.Subscribe(this, SetEnemySpeed);

    binaryMovementToggle->OnValueChanged.Subscribe(this, SetPlayerBinaryMovement);
    higherFpsToggle->OnValueChanged.Subscribe(this, SetTargetFpsHigher);
    EnableAdvicesToggle->OnValueChanged.Subscribe(this,
                                                  [](bool on) { GameManager::Instance()->AreAdvicesEnabled = on; });
    EnableBantersToggle->OnValueChanged.Subscribe(this,
                                                  [](bool on) { GameManager::Instance()->AreBantersEnabled = on; });

    // The dropdown is read at the click, not now, so the choice made last counts.
    UpdateRemoteConfigButton->OnClick.Subscribe(
        this, [this] { RemoteConfigManager::ReplaceRemoteConfigDataName(_gameDataDropdown->ChosenOption()); });
    Closebutton->OnClick.Subscribe(this, &DebugManager::OnClose);
    // The panel's state is switched off first, and only then is the level ended.
    EndButton->OnClick.Subscribe(this, [this] {
        GameEnd();
        GameProgression::Instance()->OnLevelEnded();
    });
}

// The game changes most of these by itself, so they are read at each showing.
void DebugManager::LoadSettings() {
    const PlayerMoveController& movement = PlayerMovement();
    ShowNumber(*cameraSizeSlider, *cameraSizeCounterInput, _mainCamera->orthographicSize);
    ShowNumber(*moveThresholdSlider, *moveThresholdInput, movement.moveThreshold);
    ShowNumber(*playerSpeedInput, movement.PlayerSpeed());
    ShowNumber(*enemySpeedInput, EnemyManager::Instance()->FollowSpeed);
    binaryMovementToggle->SetOnWithoutNotify(movement.moveBinary);
    // A rate above 60 also shows as on. Were the toggle to notify here, merely opening the panel
    // would turn a rate of 120 into 60.
    higherFpsToggle->SetOnWithoutNotify(Engine::Current().targetFrameRate >= HigherFrameRate);
    EnableAdvicesToggle->SetOnWithoutNotify(GameManager::Instance()->AreAdvicesEnabled);
    EnableBantersToggle->SetOnWithoutNotify(GameManager::Instance()->AreBantersEnabled);
    RefreshEnemyCount();
}

void DebugManager::RefreshEnemyCount() {
    activeEnemiesCounterTMP->SetText(std::to_string(EnemyManager::Instance()->GetActiveEnemiesAmount()));
}

// The new state is the opposite of what the panel shows now, so it stays right after a close
// through OnClose.
void DebugManager::ToggleDebugPanel() {
    Services::Get<UIStateService>().SetState(_debugState, !debugPanel->IsActive());
}

void DebugManager::OnClose() {
    Services::Get<UIStateService>().SetState(_debugState, false);
}

// The pause is given back here, ahead of the transition, and does not wait for OnDisable.
void DebugManager::Restart() {
    Services::Get<TimeService>().FreePause(this);
    SceneTransitionManager::Instance()->Transition(TransitionStates::GameToMain);
}

// The slider's event arrives here, so just the number beside it is rewritten.
void DebugManager::SetCameraSizeOnValueChanged(float size) {
    _mainCamera->orthographicSize = size;
    ShowNumber(*cameraSizeCounterInput, size);
}

void DebugManager::SetCameraSizeOnValueChanged(const std::string& text) {
    // A view of no height cannot be projected.
    if (const std::optional<float> size = ParseFloat(text); size > 0)
        _mainCamera->orthographicSize = *size;
    else
        ShowNumber(*cameraSizeCounterInput, _mainCamera->orthographicSize);
    // Done in both cases: after "7.5" the slider follows to 7.5, and after "0", "-3" or "abc",
    // which fail the test above, it shows the size still in use.
    cameraSizeSlider->SetValueWithoutNotify(_mainCamera->orthographicSize);
}

void DebugManager::SetPlayerThresholdMovementOnValueChanged(float threshold) {
    PlayerMovement().moveThreshold = threshold;
    ShowNumber(*moveThresholdSlider, *moveThresholdInput, threshold);
}

// A text that cannot be parsed falls back to the present threshold, which also puts that number
// back into the field.
void DebugManager::SetPlayerThresholdMovementOnValueChanged(const std::string& text) {
    SetPlayerThresholdMovementOnValueChanged(ParseFloat(text).value_or(PlayerMovement().moveThreshold));
}

void DebugManager::SetPlayerBinaryMovement(bool on) {
    PlayerMovement().moveBinary = on;
}

// The controller keeps a difference from the configured speed, not the speed itself. With a
// configured 5, typing 7 stores 2 and typing 3 stores -2.
void DebugManager::SetPlayerSpeed(const std::string& text) {
    if (const std::optional<float> speed = ParseFloat(text))
        PlayerMovement().editablePlayerSpeed = *speed - PlayerMovement().Config().Speed;
}

void DebugManager::SetEnemySpeed(const std::string& text) {
    if (const std::optional<float> speed = ParseFloat(text))
        EnemyManager::Instance()->FollowSpeed = *speed;
}

void DebugManager::SetTargetFpsHigher(bool on) {
    Engine::Current().targetFrameRate = on ? HigherFrameRate : LowerFrameRate;
}

void DebugManager::ToggleDebugSpawnAreas() {
    FindFirst<DebugAreas>()->Toggle();
}

// Has no effect until the panel has been shown once. Each flag is flipped by itself, so flags that
// differed before still differ afterwards; the log line goes by the game manager's.
void DebugManager::ToggleGameplayAICODebug() {
    if (!_isInitialized)
        return;
    Flip(GameManager::Instance()->ShowDebug);
    Flip(Services::Get<EnemySpawnerService>().DebugMode);
    // Naming the type turns deduction off, so what Instance() returns may convert to a plain
    // pointer.
    FlipShowDebug<GameDataManager>(GameDataManager::Instance());
    FlipShowDebug<EnemyManager>(EnemyManager::Instance());
    FlipShowDebug<FSMLogger>(FSMLogger::Instance());
    FlipShowDebug(FindFirst<FPSDisplay>());
    Console::Log(GameManager::Instance()->ShowDebug ? "[Debug] Overlays on" : "[Debug] Overlays off");
}

void DebugManager::ToggleUpgradeDebug() {
    Flip(GameManager::Instance()->ShowUpgradeDebug);
}

} // namespace Game
