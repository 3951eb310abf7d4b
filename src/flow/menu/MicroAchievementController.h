#pragma once

#include "flow/meta/MicroAchievement.h"

namespace Game {

// The state of one goal on the screen, and the act of claiming it.
class MicroAchievementController : public Component {
public:
    Game::MicroAchievement MicroAchievement;
    bool isLocked = false, isUnlocked = false, isClaimed = false;
    Signal<> OnControllerReady, OnUpdate;

    void SetData(const ScriptableMicroAchievement& asset);
    void ClaimReward();
};

} // namespace Game
