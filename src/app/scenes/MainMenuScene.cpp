#include "app/scenes/Scenes.h"

namespace Game {

void BuildMainMenuScene([[maybe_unused]] SceneObject& root) {}

} // namespace Game
