#pragma once

#include "core/Prelude.h"

namespace Game {

class UILoading;

// Fills the cover that hides a change of scene. The bar shows only while a run is loading.
UILoading& BuildLoadingScreen(SceneObject& cover);

// The picture that the cover shares with the splash. Gives the logo.
SceneObject& BuildTitleArt(SceneObject& screen);

// The line that says what start-up or a run's loading waits for, so far above the bottom edge.
void BuildBackendNotice(SceneObject& screen, float y);

} // namespace Game
