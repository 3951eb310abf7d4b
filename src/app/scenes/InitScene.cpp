#include "app/scenes/Scenes.h"

namespace Game {

void BuildInitScene([[maybe_unused]] SceneObject& root) {}

} // namespace Game
