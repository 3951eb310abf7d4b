#pragma once

#include "core/Prelude.h"
#include "services/analytics/IAnalytics.h"
#include <memory>

namespace Game {

// The one door to analytics: an operation for each fact that the game reports. It names the event, picks its value and
// hands it to every sink in turn. The names are what dashboards are built on, so they never change.
class AnalyticsService : public Service {
public:
    using Parts = IAnalytics::Parts;

    void Preprocess() override;

    // "Stage01" for index 0.
    static std::string ToStageFormat(int stage);
    static std::string CurrentStage();

    // Any event
    void TrackDesignEvent(const Parts& parts, float value);
    void TrackDesignEvent(const std::convertible_to<std::string> auto& name, float value) {
        TrackDesignEvent(Parts{name}, value);
    }
    void TrackGameEvent(const std::string& gameEvent, int value) { Count({gameEvent}, value); }
    void TrackProgressionEvent(ProgressionStatus status, const Parts& parts, std::optional<int> score);
    void TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                               const std::string& dimension3);

    // The application
    void TrackSplashLoading() { Moment({"SplashScreen", "Loading"}); }
    void TrackSplashDone() { Moment({"SplashScreen", "Done"}); }
    void TrackMainMenu() { Moment({"MainMenu", "Loading"}); }
    void TrackAppQuitEvent() { Moment({"AppQuit"}); }
    void TrackAppLoseFocus() { Moment({"LoseFocus"}); }
    void TrackNotifications(const std::string& s1, const std::string& s2, const std::string& s3, int value) {
        Count({s1, s2, s3}, value);
    }

    // A run's progress
    void TrackStageStart();
    void TrackStageComplete() { Progress(ProgressionStatus::Complete); }
    // Also fails the boss fight under way.
    void TrackStageFail();
    void TrackMiniBossStart();
    void TrackMiniBossComplete() { Progress(ProgressionStatus::Complete, MiniBoss()); }
    void TrackMiniBossFail() { Progress(ProgressionStatus::Fail, MiniBoss()); }
    void TrackFinalBossStart() { Progress(ProgressionStatus::Start, "FinalBoss"); }
    void TrackFinalBossComplete() { Progress(ProgressionStatus::Complete, "FinalBoss"); }
    void TrackFinalBossFail() { Progress(ProgressionStatus::Fail, "FinalBoss"); }
    void TrackProgressionPulse(int stageTimeInSeconds);
    void TrackPulse(int time, int playerHealth, int aicoHealth, int enemiesKilled, int currentLevel,
                    float distanceMoved);

    // What happens in it
    void TrackLevelUpStarted(int playerLevel);
    void TrackLevelUpSelection(const std::string& character, const std::string& weapon, int playerLevel);
    void TrackLevelUpSkillCounts(int playerActive, int aicoActive, int playerPassive, int aicoPassive, int playerLevel);
    void TrackPlayerHP(int playerHealth, int playerLevel, int enemiesKilled);
    void TrackChestPickUp();
    void TrackChestSpin() { Since(_chestPickupTime, "Chest", "Spin"); }
    void TrackChestSpinDone() { Since(_chestPickupTime, "Chest", "SpinDone"); }
    void TrackChestPopupClose() { Since(_chestPickupTime, "Chest", "PopupClose"); }
    void TrackDefeatPopupShow();
    void TrackReviveAdStarted() { Since(_adSuggestedTime, "Revive", "ReviveAdStarted"); }
    void TrackAdWatchedGameResume() { Since(_adSuggestedTime, "Revive", "AdWatchedGameResume"); }
    void TrackReviveWithCurrency() { Since(_adSuggestedTime, "Revive", "PaidWithCurrency"); }

    // Between runs
    void TrackSacredSpireUnlockedPopup() { Moment({"SacredSpire", "UnlockedPopup"}); }
    void TrackSacredSpireUnlockedPopupClosed() { Moment({"SacredSpire", "UnlockedPopupClosed"}); }
    void TrackSacredSpireAccessed();
    void TrackSacredSpireUpgradePurchased(const std::string& upgradeName, int upgradeLevel) {
        Count({"SacredSpire", "UpgradePurchased", upgradeName}, upgradeLevel);
    }
    void TrackSacredSpireFeatureExited() { Moment({"SacredSpire", "FeatureExited"}); }
    void TrackSpireEvents(const std::string& spireType, int spireValue) {
        TrackProgressionEvent(ProgressionStatus::Complete, {"SPIRE", spireType}, spireValue);
    }
    void TrackStageUnlockedPopup(int stage) { StageUnlock(stage, "UnlockedPopup"); }
    void TrackStageUnlockedPopupClosed(int stage) { StageUnlock(stage, "UnlockedPopupClosed"); }
    // Once for each stage.
    void TrackStage1stVisit(int stage);

    // A new player's first minutes. The last of these silences them all for good.
    void TrackFtuxSplashLoading() { Ftux({"SplashScreen", "Loading"}); }
    void TrackFtuxSplashDone() { Ftux({"SplashScreen", "Done"}); }
    void TrackFtuxNRIntroLoading() { Ftux({"NRIntro", "Loading"}); }
    void TrackFtuxNRIntroDone() { Ftux({"NRIntro", "Done"}); }
    void TrackFtuxStage1ControlsTutStart() { Ftux({"Stage_1", "ControlsTutStart"}); }
    void TrackFtuxStage1ControlsTutDone() { Ftux({"Stage_1", "ControlsTutDone"}); }
    void TrackFtuxStage1LevelUpTutSelectCharacter() { Ftux({"Stage_1", "LevelUp_Tut", "SelectCharacter"}); }
    void TrackFtuxStage1LevelUpTutSelectSkill() { Ftux({"Stage_1", "LevelUp_Tut", "SelectSkill"}); }
    void TrackFtuxStage1LevelUpTutUpgrade() { Ftux({"Stage_1", "LevelUp_Tut", "Upgrade"}); }
    void TrackFtuxStage1FTUXComplete();

private:
    void Count(const Parts& parts, int value) { TrackDesignEvent(parts, static_cast<float>(value)); }
    // Valued at the seconds since launch.
    void Moment(const Parts& parts);
    void Ftux(Parts parts);
    void StageUnlock(int stage, const char* step);
    // Of the current stage, valued at the whole seconds since that engine time.
    void Since(double start, const char* subject, const char* step);
    // Of the current stage or a fight in it, scored with the level time.
    void Progress(ProgressionStatus status, const std::string& fight = {});
    std::string MiniBoss() const;

    std::vector<std::unique_ptr<IAnalytics>> _analytics;
    int _miniBossCount = 0;
    double _chestPickupTime = 0, _adSuggestedTime = 0; // engine time
};

} // namespace Game
