#pragma once

#include "core/Prelude.h"

namespace Game {

class UILoading;

// Fills the cover that hides a change of scene. The bar shows only while a run is loading.
UILoading& BuildLoadingScreen(SceneObject& cover);

} // namespace Game
