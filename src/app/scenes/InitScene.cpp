/*
 * Builds the start-up scene from the shared setup functions, with the volumes first and the save
 * notice last. Much of what it adds outlives the scene itself.
 */
#include "app/features/DataSetup.h"
#include "app/features/DebugSetup.h"
#include "app/features/RunSetup.h"
#include "app/features/StartupSetup.h"
#include "app/scenes/Scenes.h"
#include "app/screens/SaveNoticeScreen.h"
#include "app/screens/SplashScreen.h"
#include "core/settings/AudioSettingsLoader.h"

namespace Game {

void BuildInitScene(SceneObject& root) {
    root.CreateChild("Volumes").Add<AudioSettingsLoader>();
    BuildSplashScreen(root);
    AddGameData(root);
    AddDebugOptions(root);
    AddLastingFlow(root);
    AddRunRules(root);
    AddStartup(root);
    BuildSaveNoticeScreen(root);
}

} // namespace Game
