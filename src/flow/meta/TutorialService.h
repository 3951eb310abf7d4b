#pragma once

#include <string>

#include "core/Prelude.h"

namespace Game {

// The names are part of the stored keys, spelling included.
NAMED_ENUM(TutorialStep, HOW_TO_MOVE, INTRO_TO_COMPANION, INTRO_TO_COMPANION_DONE, FRIENDLY_FIRE, BOSS_BATTLE_START,
           BOSS_BATTLE_DONE, HOW_TO_UPGRADE, UPGRADE_TUTORIAL_DONE, RECEIVE_INITIAL_HARCOINS);

// Remembers, for the life of the installation, which one-time introductions the player has seen.
class TutorialService : public Service {
public:
    using TutorialStep = Game::TutorialStep;

    static std::string GetTutorialKey(TutorialStep step);

    bool HasPlayedTutorial(TutorialStep step) const;
    void SetPlayedTutorial(TutorialStep step);
};

} // namespace Game
