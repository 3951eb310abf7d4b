#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "enemies/EnemyType.h"
#include "enemies/waves/SpawnShapes.h"
#include "enemies/waves/SpawnSpacing.h"

namespace Game {

class EnemyBossController;

// Turns wave rows into enemies: lays a row out in its shape, checks each place against the map, scales by the stage and
// takes the enemies from their pool. A row of a boss kind clears the field and brings the boss. Enemies point to their
// row, so every row given here must outlast them.
class EnemySpawnerService : public Service {
public:
    struct WavePosition {
        Vec3 origin;
        bool isRelative;
    };

    // The field's room is held apart for the crowd, the elites and the bosses, so that a full crowd keeps no elite and
    // no boss away, and rows that call themselves elite cannot swell the crowd. A row that asks for more than is left
    // of its share gets that, and says so.
    enum class Share { Crowd, Elites, Bosses };
    // With more, a frame takes longer than the game allows (docs/performance.md).
    static constexpr int MostEnemiesOnTheField = 1000;
    // A few times what a stage brings at once.
    static constexpr int MostElitesOnTheField = 20;
    // A stage brings one, and its kill wins it; the room left over keeps a boss that the debug panel brought, or a
    // hosted row of a few, from costing the stage its own.
    static constexpr int MostBossesOnTheField = 20;

    bool DebugMode = false; // labels each wave in the world
    int TotalEnemiesSpawned = 0;

    // Formations are laid out around the follow target; without one, around the first character.
    void InitializationAtLevel(SceneObject* followTarget, float spawnRadius, float radius, float mass);

    // The whole of one row. It lasts as long as the row repeats.
    Routine SpawnEnemyWave(const EnemyWave& enemyWave);
    // Whether a row that has begun has more to bring.
    bool IsSpawning() const;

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
    void SpawnWaveCircle(EnemyType kind, const EnemyWave& row);
    Routine SpawnWaveCircleRnd(EnemyType kind, const EnemyWave& row);
    void SpawnWaveArc(EnemyType kind, const EnemyWave& row);
    void SpawnWaveSquare(EnemyType kind, const EnemyWave& row);
    void SpawnWaveSwarm(EnemyType kind, const EnemyWave& row);
    void SpawnWaveEllipse(EnemyType kind, const EnemyWave& row);
    void SpawnWaveSingle(EnemyType kind, const EnemyWave& row);
    Routine SpawnPlainRectangle(EnemyType kind, const EnemyWave& row, bool jitter);

    static Share ShareOf(EnemyType kind, const EnemyWave& row);
    int LiveBosses() const;
    // How many more of the row's share it may bring now.
    int Room(EnemyType kind, const EnemyWave& row) const;
    // Of `asked` enemies, those that there is room for, counted in.
    int Admit(EnemyType kind, const EnemyWave& row, double asked);
    // Logs a row that gets fewer than it asks for: once for each row, and only the first while its share stays full.
    void CountIn(EnemyType kind, const EnemyWave& row, double asked, int given);
    void PlaceAll(EnemyType kind, const EnemyWave& row, const SpawnShapes::Points& layout, bool isSwarm = false);
    // Calls at once and then every SpawnInterval, for the row's Duration.
    Routine Repeat(EnemyType kind, const EnemyWave& row, std::function<void()> spawn);
    // There is a run, with somebody in it.
    static bool IsReady();
    Task<> CallWhenReady(std::function<void()> spawn);
    bool IsOnObstacle(EnemyType kind, Vec3 position) const;
    void TakeFromPool(const EnemyWave& row, EnemyType kind, Vec3 position, bool isSwarm);
    void SpawnBoss(const EnemyWave& row, EnemyType kind);

    SceneObject& FollowTarget() const;
    // Around any one of the characters.
    static Vec3 RandomRingPoint(float radius);
    float RingRadius(const EnemyWave& row) const { return row.Radius > 0 ? row.Radius : _spawnRadius; }

    Ref<SceneObject> _followTargetTransform;
    float _spawnRadius = 0;
    float _radius = 0;                          // of an enemy's body
    float _repeatsEnd = 0;                      // game time at which the last repeating row is over
    std::deque<EnemyWave> _earlyRows;           // copies of rows asked for before there was a run to put them in
    std::set<const EnemyWave*> _shortRows;      // those that have been told that they get fewer
    std::array<bool, 3> _isFullShareReported{}; // and no row of that share has found room since
    std::vector<Ref<EnemyBossController>> _bosses;
    SpawnSpacing _spacing;
};

} // namespace Game
