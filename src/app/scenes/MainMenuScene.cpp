#include "app/features/RunSetup.h"
#include "app/features/SpireSetup.h"
#include "app/scenes/Scenes.h"

namespace Game {

void BuildMainMenuScene(SceneObject& root) {
    AddRunRules(root);
    AddSpire(root);
}

} // namespace Game
