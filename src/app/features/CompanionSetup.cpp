/*
 * Creates the CompanionManager with its templates and characters, and puts the logger and the
 * emotion tracking on the same object.
 */
#include "app/features/CompanionSetup.h"

#include "app/screens/DebugGraphScreen.h"
#include "app/templates/CompanionTemplates.h"
#include "app/templates/IndicatorTemplates.h"
#include "combat/characters/CharacterCatalog.h"
#include "companion/CompanionManager.h"
#include "companion/FSMLogger.h"
#include "companion/tracking/EmoManager.h"

namespace Game {

void AddCompanion(SceneObject& root) {
    SceneObject& object = root.CreateChild("CompanionManager");
    auto& manager = object.Add<CompanionManager>();
    manager.companionTemplate = CompanionTemplate();
    manager._goalDirectionIndicator = GoalIndicatorTemplate("heroes/NellRawlinsIcon");
    manager.aicoCharacters = Services::Get<CharacterCatalog>().Companions();
    // Each character gets a controller of its own, built from its id, so no two share one. It is
    // written through the pointer, so others who hold that character see it too.
    for (GameCharacterData* character : manager.aicoCharacters)
        character->fsmController = std::make_shared<AnimatorController>(CompanionBrain(character->id));

    object.Add<FSMLogger>();
    object.Add<EmoManager>();
    BuildDebugGraphScreen(root);
}

} // namespace Game
