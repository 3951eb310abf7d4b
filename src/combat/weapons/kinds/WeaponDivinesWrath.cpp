/*
 * Drops its strikes one after another, searching again before each instead of once a volley.
 */
#include "combat/weapons/kinds/WeaponDivinesWrath.h"

#include "core/OrrowinLogger.h"

namespace Game {

Routine WeaponDivinesWrath::AimAndShootAllProjectiles(float interval) {
    for (int i = 0; HasShot(i); ++i) {
        auto targets = LookForTargets(EnemySearchRadius, 1);
        while (targets.empty()) {
            OrrowinLogger::Log("Divines Wrath: No targets found, looking for new targets");
            // Lets the game move on between searches; otherwise this loop would never end.
            co_await NextFrame();
            targets = LookForTargets(EnemySearchRadius, 1);
        }
        const Vec2 target = targets.front();
        // The bullet appears on the target itself, and the zero direction goes unused.
        ShootBullet(target, Vec2(0));
        OrrowinLogger::Log(fmt::format("Divines Wrath Bullet Shot! Position: ({:.2f}, {:.2f})", target.x, target.y));
        co_await WaitForSecondsGameplay(interval);
    }
}

} // namespace Game
