#include "app/features/RunSetup.h"
#include "app/scenes/Scenes.h"

namespace Game {

void BuildInitScene(SceneObject& root) {
    AddLastingFlow(root);
    AddRunRules(root);
}

} // namespace Game
