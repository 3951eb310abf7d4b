#include "app/features/RunSetup.h"
#include "app/features/SpireSetup.h"
#include "app/scenes/Scenes.h"
#include "app/screens/CharacterSelectionScreen.h"
#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "core/touch/TouchManager.h"
#include "core/touch/TouchReader.h"
#include "enemies/world/ScriptableLevelConfig.h"
#include "flow/GameModeHolder.h"
#include "flow/GameProgression.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UIMainMenuBar.h"
#include "platform/audio/AudioService.h"
#include "platform/storage/Files.h"
#include "platform/ui/UIStateService.h"
#include "services/debug/DebugShortcuts.h"

namespace Game {
namespace {

constexpr std::string_view ProvingGround = "config/maps/proving-ground.json";

// A run of the first stage on the map whose props the scene's generator scatters.
void StartOnProvingGround() {
    const std::vector<std::string> maps = Files::LoadContent<ScriptableLevelConfig>("config/levels.json").MapFiles;
    GameModeHolder::MapChoice = static_cast<int>(std::ranges::find(maps, ProvingGround) - maps.begin());
    GameProgression::Instance()->OnMainMenu_ClickStart(0);
}

void AddDebugShortcuts(SceneObject& root) {
    auto& shortcuts = root.CreateChild("DebugShortcuts").Add<DebugShortcuts>();
    shortcuts.Add("Levels panel", [] { FindAll<UIMainMenuBar>().front()->SetStagesPage(MenuStates::Levels); });
    shortcuts.Add("Stage carousel", [] { FindAll<UIMainMenuBar>().front()->SetStagesPage(MenuStates::Stages); });
    shortcuts.Add("Hero picker", [] { Services::Get<UIStateService>().SetState(MenuStates::CharacterPicker, true); });
    shortcuts.Add("Proving ground", StartOnProvingGround);
}

} // namespace

void BuildMainMenuScene(SceneObject& root) {
    AddRunRules(root);
    AddSpire(root);

    SceneObject& touches = root.CreateChild("Touches");
    touches.Add<TouchManager>();
    touches.Add<TouchReader>().swipeThreshold = 120; // far more than a thumb rolls on a button

    ConfettiController& confetti = Confetti(root);
    BuildMenuFrame(root);
    BuildStagesScreen(root);
    BuildLevelsScreen(root);
    BuildSpireScreen(root);
    BuildShopScreen(root, confetti);
    BuildRewardScreens(root, confetti);
    BuildCharacterSelectionScreen(root, MenuStates::CharacterPicker);
    AddDebugShortcuts(root);

    Engine::Get<AudioService>().PlayMusic("music/Menu");
}

} // namespace Game
