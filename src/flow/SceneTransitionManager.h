#pragma once

#include "core/Singleton.h"

namespace Game {

NAMED_ENUM(TransitionStates, IntroToMain, MainToGame, GameToMain, IntroToGame);

// Every change of scene goes through here, behind the loading cover. Kept across scenes.
class SceneTransitionManager : public Singleton<SceneTransitionManager> {
public:
    void Transition(TransitionStates transitionState);
    void RaycastBlockerActive(bool active);
};

} // namespace Game
