/*
 * Decides how a launch goes on after start-up: resume a stored run, start the first stage, or wait
 * at a canvas of shortcuts. Awake wires the buttons, then the routine waits for initialization and
 * either opens the resume question or moves straight on. The ways into play end in SelectMode,
 * which announces the mode through GameModeHolder. Where a path also sets a stage or a database,
 * it does so first, because listeners may act on the announcement at once.
 */
#include "flow/GameModeSelection.h"

#include "core/OrrowinLogger.h"
#include "core/save/GameRunService.h"
#include "data/GameDataManager.h"
#include "data/device/QualityLevelManager.h"
#include "flow/GameProgression.h"
#include "flow/InitializationManager.h"
#include "flow/SceneTransitionManager.h"
#include "flow/meta/StageManager.h"
#include "flow/ui/UIModalWindow.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Game {

namespace {

constexpr float DimmedBrightness = 0.5f;

GameRunService& StoredRun() {
    return Services::Get<GameRunService>();
}

// A run stored against another database is not offered, as its stage and weapons may not exist in
// this one. The stage is validated before the availability question, so that the answer reflects
// the outcome.
bool CanResume() {
    GameRunService& run = StoredRun();
    if (!run.IsSaveRunServiceEnabled() || !run.IsDatabaseName(GameDataManager::GameDataFirebaseJSON))
        return false;
    run.ValidateStage(StageManager::Instance()->GetStageCount());
    return run.IsGameRunCacheAvailable();
}

void ClearPreferences() {
    Preferences::Get().DeleteAll();
    Preferences::Get().Flush();
    OrrowinLogger::Log("Preferences cleared");
}

void UnlockAll() {
    GameProgression::Instance()->UnlockAll();
    OrrowinLogger::Log("_unlockAllButton");
}

} // namespace

void GameModeSelection::Awake() {
    // The position in the list is cast to the mode, so the buttons must keep the enum's order:
    // button 0 is RegularGameMode, button 1 DevGameMode.
    for (int mode = 0; mode < std::ssize(gameModeButtons); ++mode)
        gameModeButtons[mode]->OnClick.Subscribe(this, [this, mode] { SelectMode(static_cast<GameModeType>(mode)); });
    for (int stage = 0; stage < std::ssize(stageButtons); ++stage)
        stageButtons[stage]->OnClick.Subscribe(this, [this, stage] {
            SetLevel(stage, /*getDatabaseFromDropdown=*/true);
            SelectMode(GameModeType::DevGameMode);
        });

    mainMenuButton->OnClick.Subscribe(this, &GameModeSelection::GoToMainMenu);
    clearPreferencesButton->OnClick.Subscribe(this, ClearPreferences);
    unlockAllButton->OnClick.Subscribe(this, UnlockAll);
    loginButton->OnClick.Subscribe(this, [] { InitializationManager::Instance()->TryToAuthenticate(); });
    saveRunButton->OnClick.Subscribe(this, &GameModeSelection::ToggleSaveRun);
    clearStoredRunButton->OnClick.Subscribe(this, [] { StoredRun().ClearSavedData(); });
    highQualityButton->OnClick.Subscribe(this, [] { Device::Get().qualityLevel = QualityLevelManager::HighQuality; });
    lowQualityButton->OnClick.Subscribe(this, [] { Device::Get().qualityLevel = QualityLevelManager::LowQuality; });
}

Routine GameModeSelection::OfferOrStart() {
    while (!InitializationManager::Instance()->IsInitialized)
        co_await NextFrame();

    if (!CanResume())
        co_return StartGame();
    // The routine ends here; the start goes on from whichever answer is pressed.
    UIModalWindow::Instance()->Initialize([this] { Resume(); }, [this] { Discard(); }, "Resume?",
                                          "You have an unfinished battle, do you want to resume it?", "Yes", "No");
}

void GameModeSelection::Resume() {
    // GameManager looks for this request once the game data has loaded; without it the run would
    // start afresh.
    StoredRun().RequestLoad();
    OrrowinLogger::Log("Game Run Cache Will Load");
    // The database is left alone, since CanResume has just matched it to the stored run.
    SetLevel(StoredRun().GetBattleDataLevel(), /*getDatabaseFromDropdown=*/false);
    SelectMode(GameModeType::RegularGameMode);
}

void GameModeSelection::Discard() {
    StoredRun().ClearSavedData();
    StartGame();
}

void GameModeSelection::StartGame() {
    const EGameMode dataMode = GameDataManager::Instance()->GameMode();
    // With any other data mode nothing is selected yet, so the game waits until a button on the
    // canvas is pressed.
    if (dataMode != EGameMode::PROD && dataMode != EGameMode::STAGING)
        return ShowDeveloperCanvas();
    SetLevel(0, /*getDatabaseFromDropdown=*/false);
    SelectMode(GameModeType::RegularGameMode);
}

void GameModeSelection::ShowDeveloperCanvas() {
    RefreshSaveRunLabel();
    developerCanvas->Host().SetActive(true);
}

void GameModeSelection::SelectMode(GameModeType mode) {
    developerCanvas->Host().SetActive(false);
    GameModeHolder::SelectGameMode(mode);
}

void GameModeSelection::SetLevel(int level, bool getDatabaseFromDropdown) {
    for (int stage = 0; stage < std::ssize(stageButtons); ++stage) {
        // For level 2, button 2 gets brightness 1 and the rest 0.5; -1 matches no button.
        const float brightness = stage == level ? 1 : DimmedBrightness;
        stageButtons[stage]->background->color = {brightness, brightness, brightness, 1};
    }
    if (level == -1)
        return;
    GameModeHolder::LevelChoice = level;
    if (getDatabaseFromDropdown)
        GameDataManager::GameDataFirebaseJSON = databaseDropdown->ChosenOption();
}

void GameModeSelection::GoToMainMenu() {
    SetLevel(0, /*getDatabaseFromDropdown=*/true);
    // Before the selection, whose own transition would take a new player into a run.
    SceneTransitionManager::Instance()->Transition(TransitionStates::IntroToMain);
    SelectMode(GameModeType::RegularGameMode);
}

void GameModeSelection::ToggleSaveRun() {
    StoredRun().SetSaveRunServiceEnabled();
    RefreshSaveRunLabel();
}

// Reads the state back from the service, so the label shows what is in force and not what was
// asked for.
void GameModeSelection::RefreshSaveRunLabel() {
    saveRunLabel->SetText(StoredRun().IsSaveRunServiceEnabled() ? "SAVE RUN SERVICE ENABLED"
                                                                : "SAVE RUN SERVICE DISABLED");
}

} // namespace Game
