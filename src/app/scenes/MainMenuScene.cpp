#include "app/features/RunSetup.h"
#include "app/features/SpireSetup.h"
#include "app/scenes/Scenes.h"
#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "core/touch/TouchManager.h"
#include "core/touch/TouchReader.h"
#include "platform/audio/AudioService.h"

namespace Game {

void BuildMainMenuScene(SceneObject& root) {
    AddRunRules(root);
    AddSpire(root);

    SceneObject& touches = root.CreateChild("Touches");
    touches.Add<TouchManager>();
    touches.Add<TouchReader>().swipeThreshold = 120; // far more than a thumb rolls on a button

    ConfettiController& confetti = Confetti(root); // for the shop alone
    BuildMenuFrame(root);
    BuildStagesScreen(root);
    BuildLevelsScreen(root);
    BuildSpireScreen(root);
    BuildShopScreen(root, confetti);
    BuildRewardScreens(root);

    Engine::Get<AudioService>().StopMusic(); // the menus have none of their own, and a run's ends with it
}

} // namespace Game
