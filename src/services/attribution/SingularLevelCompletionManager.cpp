/*
 * Watches for the movement tutorial's end and for boss kills, and passes them on as attribution
 * milestones; a boss kill also goes to analytics.
 */
#include "services/attribution/SingularLevelCompletionManager.h"

#include "enemies/EnemyEvents.h"
#include "flow/GameModeHolder.h"
#include "flow/meta/TutorialService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/SingularEventsManager.h"

namespace Game {

namespace {

bool HasLearnedToMove() {
    return Services::Get<TutorialService>().HasPlayedTutorial(TutorialStep::HOW_TO_MOVE);
}

} // namespace

void SingularLevelCompletionManager::OnEnable() {
    EnemyEvents::OnEnemyBossKilled.Register<&SingularLevelCompletionManager::BossKilled>(this);
}

void SingularLevelCompletionManager::OnDisable() {
    EnemyEvents::OnEnemyBossKilled.Unregister<&SingularLevelCompletionManager::BossKilled>(this);
}

Routine SingularLevelCompletionManager::WatchTutorial() {
    // A player who already knows how to move ends the routine here, so only a change seen while
    // waiting is reported.
    if (HasLearnedToMove())
        co_return;
    co_await WaitUntil(HasLearnedToMove);
    SingularEventsManager::TutorialComplete();
}

void SingularLevelCompletionManager::BossKilled(EnemyBase&, DamageType, Vec3) {
    // LevelChoice counts from 0: choice 0 reports level 1, while choice 2 becomes 3 and sends no
    // milestone.
    SingularEventsManager::LevelComplete(GameModeHolder::LevelChoice + 1);
    Services::Get<AnalyticsService>().TrackFinalBossComplete();
}

} // namespace Game
