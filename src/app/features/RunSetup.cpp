/*
 * Splits the flow of a run by how long its parts are needed. AddLastingFlow serves the start-up
 * scene alone, all three scene builders call AddRunRules, and AddRunFlow belongs to the game
 * scene.
 */
#include "app/features/RunSetup.h"

#include "app/screens/HudScreen.h"
#include "app/screens/IntroScreen.h"
#include "app/screens/ModalScreen.h"
#include "app/screens/PauseScreen.h"
#include "app/screens/ReviveScreen.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/WarningScreen.h"
#include "combat/characters/CharacterCatalog.h"
#include "flow/GameManager.h"
#include "flow/GameProgression.h"
#include "flow/meta/StageManager.h"
#include "flow/ui/UIManager.h"

namespace Game {

void AddLastingFlow(SceneObject& root) {
    root.CreateChild("StageManager").Add<StageManager>();
    BuildModalScreen(root);
}

void AddRunRules(SceneObject& root) {
    root.CreateChild("GameProgression").Add<GameProgression>();
}

void AddRunFlow(SceneObject& root) {
    auto& game = root.CreateChild("GameManager").Add<GameManager>();
    game.playerCharacter = Services::Get<CharacterCatalog>().Player();
    game.activeAicoCharacters = Services::Get<CharacterCatalog>().Companions();

    // The UIManager goes in ahead of the screens, because it is the registry of their panels. Keep
    // new screens below this line.
    root.CreateChild("UIManager").Add<UIManager>();
    BuildHudScreen(root);
    BuildWarningScreen(root);
    BuildIntroScreen(root);
    BuildPauseScreen(root);
    BuildReviveScreen(root);
    BuildDefeatScreen(root);
    BuildVictoryScreen(root);
}

} // namespace Game
