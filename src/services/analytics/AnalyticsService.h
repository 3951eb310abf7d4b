#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Game {

NAMED_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail);

// The one door to analytics: an operation for each fact that the game reports.
class AnalyticsService : public Service {
public:
    void TrackDesignEvent(const std::string& e1, float value);
    void TrackGameEvent(const std::string& gameEvent, int value);
    void TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                               const std::string& dimension3);

    // The application
    void TrackSplashLoading();
    void TrackSplashDone();
    void TrackAppQuitEvent();
    void TrackAppLoseFocus();

    // A run
    void TrackStageStart();
    void TrackStageComplete();
    void TrackStageFail();
    void TrackFinalBossStart();
    void TrackFinalBossComplete();
    void TrackLevelUpStarted(int playerLevel);
    void TrackLevelUpSelection(const std::string& character, const std::string& weapon, int playerLevel);
    void TrackLevelUpSkillCounts(int playerActive, int aicoActive, int playerPassive, int aicoPassive, int playerLevel);
    void TrackPlayerHP(int playerHealth, int playerLevel, int enemiesKilled);
    void TrackChestPickUp();
    void TrackChestSpin();
    void TrackChestSpinDone();
    void TrackChestPopupClose();
    void TrackDefeatPopupShow();
    void TrackReviveAdStarted();
    void TrackAdWatchedGameResume();
    void TrackReviveWithCurrency();
    void TrackStage1stVisit(int stage);

    // A new player's first minutes
    void TrackFtuxSplashLoading();
    void TrackFtuxSplashDone();
    void TrackFtuxNRIntroLoading();
    void TrackFtuxNRIntroDone();
    void TrackFtuxStage1ControlsTutStart();
    void TrackFtuxStage1ControlsTutDone();
    void TrackFtuxStage1LevelUpTutSelectCharacter();
    void TrackFtuxStage1LevelUpTutSelectSkill();
    void TrackFtuxStage1LevelUpTutUpgrade();
    void TrackFtuxStage1FTUXComplete();
};

} // namespace Game
