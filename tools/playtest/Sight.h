#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"

namespace Platform {
class Collider;
}

namespace Game {
class CollectibleController;
class EnemyBossController;
} // namespace Game

namespace Playtest {
using namespace Game;

// What the bot knows of the field, and no more than a player would: what is on the screen, how it has moved since the
// last look, where the chest arrow points, and the supplies that it has walked past.
class Sight {
public:
    struct Threat {
        const Collider* collider; // only to know it again; never followed
        Vec2 position, velocity;
        float radius;
        float weight; // 1 for an ordinary enemy
    };

    // The ground that a boss shows it is about to charge over.
    struct Lane {
        Vec2 from, to;
        float halfWidth;
    };

    void Look(Vec2 from);

    std::vector<Threat> threats;
    std::vector<CollectibleController*> pickups; // good until the next frame
    std::optional<Vec2> nearestEnemy;
    std::optional<Vec2> champion; // the boss, or else an elite
    std::optional<Lane> lane;

private:
    void SeeThreat(Collider& collider, Vec2 from, float elapsed);
    void SeePickup(CollectibleController& pickup);
    void RecallSupplies();
    void WatchBoss();

    std::vector<Collider*> _inRange;
    std::vector<Threat> _lastThreats; // sorted by collider
    std::vector<Ref<CollectibleController>> _supplies;
    Ref<EnemyBossController> _boss;
    double _lastLook = 0;
};

} // namespace Playtest
