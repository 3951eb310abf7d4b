#include "app/features/RunSetup.h"
#include "app/scenes/Scenes.h"

namespace Game {

void BuildMainMenuScene(SceneObject& root) {
    AddRunRules(root);
}

} // namespace Game
