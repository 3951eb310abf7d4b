#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "enemies/EnemyType.h"
#include "enemies/waves/EnemyWave.h"

namespace Game {

// Turns wave rows into enemies: lays a row out in its shape, checks each place against the map, scales by the stage and
// takes the enemies from their pool. A row of a boss kind clears the field and brings the boss. Enemies point to their
// row, so every row given here must outlast them.
class EnemySpawnerService : public Service {
public:
    struct WavePosition {
        Vec3 origin;
        bool isRelative;
    };

    bool DebugMode = false; // labels each wave in the world
    int TotalEnemiesSpawned = 0;

    // Formations are laid out around the follow target; without one, around the first character.
    void InitializationAtLevel(SceneObject* followTarget, float spawnRadius, float radius, float mass);

    // The whole of one row. It lasts as long as the row repeats.
    Routine SpawnEnemyWave(const EnemyWave& enemyWave);
    // Whether a row that has begun has more to bring.
    bool IsSpawning() const { return _unfinishedRows > 0; }

    // One enemy or boss, unless the place is off the map or on an obstacle. Without a position it comes on a ring
    // around a character, whose radius `rndRadius` varies by up to `radiusOffsetRange`.
    void SpawnEnemy(const EnemyWave& wave, EnemyType enemyType, std::optional<Vec3> spawnPosition = {},
                    bool isSwarm = false, bool rndRadius = false, float radiusOffsetRange = 4,
                    Vec3 offsetPosition = {});
    // One pooled enemy, also on an obstacle.
    void SpawnSingleEnemy(const EnemyWave& wave, EnemyType enemyType, Vec3 spawnPosition, bool isSwarm = false);

    WavePosition RetrieveWavePosition(const EnemyWave& enemyWave) const;
    void CreateDebugText(Vec3 position, std::string text) const;

private:
    int _unfinishedRows = 0;
};

} // namespace Game
