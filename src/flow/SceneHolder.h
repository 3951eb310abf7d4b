#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneLoader.h"
#include <string>

namespace Game {

NAMED_ENUM(SceneNames, InitScene, MainMenu, GameScene);

// Which scene is open, and which one the last transition counts as having left.
struct SceneHolder {
    static inline std::string PreviousSceneName;

    static std::string GetSceneName(SceneNames scene) { return EnumName(scene); }
    static void SetPreviousScene(SceneNames scene) { PreviousSceneName = GetSceneName(scene); }
    static bool IsPreviousScene(SceneNames scene) { return PreviousSceneName == GetSceneName(scene); }
    static bool IsSceneActive(SceneNames scene) {
        return Engine::Get<SceneLoader>().ActiveScene() == GetSceneName(scene);
    }
};

} // namespace Game
