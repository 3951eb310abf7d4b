#pragma once

#include "flow/GameModeHolder.h"
#include "platform/Forward.h"
#include <vector>

namespace Game {

// The start screen. After start-up it offers to resume an interrupted run, or else chooses the first stage by itself.
// Builds on development data stop at a canvas of shortcuts instead.
class GameModeSelection : public Component {
public:
    Ref<Canvas> developerCanvas;
    std::vector<Ref<Button>> gameModeButtons, stageButtons; // by mode and by stage index
    Ref<Dropdown> databaseDropdown;
    Ref<Button> mainMenuButton, clearPreferencesButton, unlockAllButton, loginButton;
    Ref<Button> saveRunButton, clearStoredRunButton, highQualityButton, lowQualityButton;
    Ref<TextLabel> saveRunLabel;

    // Chooses the stage and lights its button; -1 only dims them all.
    void SetLevel(int level, bool getDatabaseFromDropdown);
    void ShowDeveloperCanvas();

    void Awake() override;
    void Start() override { StartRoutine(OfferOrStart()); }

private:
    Routine OfferOrStart();
    void Resume();
    void Discard();
    void StartGame();
    void SelectMode(GameModeType mode);
    void GoToMainMenu();
    void ToggleSaveRun();
    void RefreshSaveRunLabel();
};

} // namespace Game
