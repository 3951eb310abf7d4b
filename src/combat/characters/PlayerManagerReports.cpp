// The tally of a run, and what analytics is told of it.
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/characters/PlayerService.h"
#include "core/OrrowinLogger.h"
#include "core/time/TimeService.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

namespace {

// Rounds down, so shares need not add up to 100: 1 of 3 gives 33 and 2 of 3 gives 66. The 64-bit
// product keeps a large count times 100 from overflowing, and an empty whole gives 0 instead of a
// division by zero.
int Percent(std::int64_t part, std::int64_t whole) {
    return whole == 0 ? 0 : static_cast<int>(part * 100 / whole);
}

} // namespace

void PlayerManager::CountEnemyDeath(EnemyBase&, DamageType type, Vec3) {
    // The companion's kills return early, which keeps them out of the observable total;
    // TrackGameEvents adds them back for the overall figure.
    if (type == DamageType::WeaponAICO) {
        ++_enemiesKilledByAICO;
        return;
    }
    _enemiesKilledTotal.Set(ToInt(_enemiesKilledTotal.Value() + 1.0)); // a restored count may already be the most
    // A type without a counter of its own is logged but has already entered the total, so the
    // three counters may add up to less than it.
    if (type == DamageType::WeaponPlayer)
        ++_weaponKillsTotal;
    else if (type == DamageType::MagicPowerupPlayer)
        ++_magicKillsTotal;
    else if (type == DamageType::CollisionPlayer)
        ++_collisionKillsTotal;
    else
        OrrowinLogger::LogError("KillType not found");
}

void PlayerManager::TrackGameEvents() {
    const int byPlayer = _enemiesKilledTotal.Value();
    // With 30 kills by the player and 10 by the companion, the total is 40 and the shares are 75
    // and 25.
    const int total = byPlayer + _enemiesKilledByAICO;
    const std::pair<const char*, int> events[] = {
        {"TotalEnemyKilled", total},
        {"EnemyKilledByPlayer", Percent(byPlayer, total)},
        {"EnemyKilledByAICO", Percent(_enemiesKilledByAICO, total)},
        {"TotalEnemyKilledByAICO", _enemiesKilledByAICO},
        {"TotalEnemyKilledByPlayer", byPlayer},
        {"PassiveUpgradesForPlayer", NumPassiveUpgradesForPlayer},
        {"ActiveUpgradesForPlayer", NumActiveUpgradesForPlayer},
        {"PassiveUpgradesForAICO", NumPassiveUpgradesForAICO},
        {"ActiveUpgradesForAICO", NumActiveUpgradesForAICO},
        {"TotalDistance", ToInt(PlayerMoveController->TotalDistance)},
        {"LevelReached", Services::Get<PlayerService>().CurrentLevel.Value()},
        {"SurvivalTime", Services::Get<TimeService>().LevelTimeInt.Value()},
    };
    // Each pair goes out as an event of its own. The counters stay as they are, so a second call
    // would send them again.
    for (const auto& [name, value] : events)
        Services::Get<AnalyticsService>().TrackGameEvent(name, value);
}

// Clears counters that TrackGameEvents reads, so the summary has to be sent before this runs.
void PlayerManager::ResetTrackGameEvents() {
    _enemiesKilledTotal.Set(0);
    _enemiesKilledByAICO = 0;
    NumActiveUpgradesForPlayer = NumPassiveUpgradesForPlayer = 0;
    NumActiveUpgradesForAICO = NumPassiveUpgradesForAICO = 0;
    PlayerMoveController->TotalDistance = 0;
}

// Reports each tenth of his health once in a run, when he first falls to it, and one tenth in a frame.
Routine PlayerManager::PlayerHPTracker() {
    const auto& stats = Services::Get<PlayerService>();
    for (int percent = 90; percent >= 0; percent -= 10) {
        // The wait comes before each check, which spreads a big hit over frames. With a maximum of
        // 100, a fall from 100 to 65 reports 90, 80 and 70 in three successive frames, then waits
        // for 60. The threshold is multiplied out in 64 bits, and the last one, 0, is met when
        // health is zero or below.
        do
            co_await NextFrame();
        while (stats.CurrentHealth.Value() > std::int64_t{stats.MaxHealth.Value()} * percent / 100);
        Services::Get<AnalyticsService>().TrackPlayerHP(percent, stats.CurrentLevel.Value(),
                                                        _enemiesKilledTotal.Value());
    }
}

} // namespace Game
