#pragma once

#include "core/Prelude.h"

namespace Game {

class UILoading;

// Fills the cover that hides a change of scene. The bar shows only while a run is loading.
UILoading& BuildLoadingScreen(SceneObject& cover);

// The picture that the cover shares with the splash. Gives the logo.
SceneObject& BuildTitleArt(SceneObject& screen);

} // namespace Game
