#include "app/scenes/Scenes.h"

namespace Game {

void BuildGameScene([[maybe_unused]] SceneObject& root) {}

} // namespace Game
