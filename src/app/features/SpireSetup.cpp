/*
 * Creates the SpireManager from the data in its JSON file.
 */
#include "app/features/SpireSetup.h"

#include "flow/meta/SpireManager.h"
#include "platform/storage/Files.h"

namespace Game {

void AddSpire(SceneObject& root) {
    root.CreateChild("SpireManager").Add<SpireManager>(Files::LoadContent<SpireData>("config/spire.json"));
}

} // namespace Game
