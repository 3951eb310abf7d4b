#pragma once

#include "core/Prelude.h"

namespace Game {

class ConfettiController;

// The parts of the main menu, each in a file of its name.

// The backdrop, the balances above and the tabs below.
void BuildMenuFrame(SceneObject& scene);
void BuildStagesScreen(SceneObject& scene);
// Needs the scene's SpireManager, whose data decides the number of rungs.
void BuildSpireScreen(SceneObject& scene);
void BuildShopScreen(SceneObject& scene, ConfettiController& confetti);
// The announcements of unlocks, and the reward of a goal.
void BuildRewardScreens(SceneObject& scene);

// The plainer stage picker, which config/menu.json can put behind the stages tab in place of the carousel.
void BuildLevelsScreen(SceneObject& scene);

} // namespace Game
