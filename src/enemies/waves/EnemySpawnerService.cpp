// How one enemy is placed. The formations are in EnemySpawnerFormations.cpp.

#include "enemies/waves/EnemySpawnerService.h"

#include "combat/characters/CharacterService.h"
#include "core/Layers.h"
#include "core/OrrowinLogger.h"
#include "core/pools/PoolManager.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/EnemyManager.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/waves/BossArrival.h"
#include "enemies/waves/EnemyStrength.h"
#include "enemies/waves/WaveTimetable.h"
#include "enemies/world/MapManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldText.h"

namespace Game {
namespace {

constexpr float DebugTextSize = 0.6f;

std::string Describe(Vec2 pair) {
    return fmt::format("({:.2f}, {:.2f})", pair.x, pair.y);
}

std::string Describe(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

// A NaN or infinite coordinate makes the squared length non-finite, so such a point is off even
// without a map. A finite one is off only if a map says so.
bool IsOffTheMap(Vec3 position) {
    const MapManager* map = MapManager::Instance();
    return !std::isfinite(SqrLength(position)) || (map && !map->IsInLimit(position));
}

std::string OffTheMapWarning(Vec3 position, const EnemyWave& row) {
    return fmt::format("Spawn enemy OUT OF LIMIT on {} in wave {} {} {}", Describe(position), row.Time, row.Name,
                       row.Description);
}

std::string DescribeLimits() {
    const MapManager* map = MapManager::Instance();
    return map ? fmt::format(" Limits {} {}", Describe(map->LimitSpawningX), Describe(map->LimitSpawningY)) : "";
}

} // namespace

// Starts a level's bookkeeping afresh, so reports and bosses of the last level do not count in
// this one. The spacing gets the width of an enemy: a radius of 0.5 makes a side of 1. _earlyRows
// is left alone, as a waiting spawn may still point into it.
void EnemySpawnerService::InitializationAtLevel(SceneObject* followTarget, float spawnRadius, float radius,
                                                float /*mass*/) {
    _followTargetTransform = followTarget;
    _spawnRadius = spawnRadius;
    _radius = radius;
    _spacing.SetSide(2 * radius);
    _repeatsEnd = 0;
    _shortRows.clear();
    _isFullShareReported = {};
    _bosses.clear();
}

// Covers only rows that repeat; a formation placed in one go leaves _repeatsEnd as it was.
bool EnemySpawnerService::IsSpawning() const {
    return Services::Get<TimeService>().Time() < _repeatsEnd;
}

// The test for characters matters to FollowTarget, which may fall back on the first one, and to
// RandomRingPoint, which picks one of them.
bool EnemySpawnerService::IsReady() {
    const EnemyManager* manager = EnemyManager::Instance();
    return manager && manager->IsInitialized() && !Services::Get<CharacterService>().Characters.IsEmpty();
}

// The function is taken by value, because the wait may outlast the caller's lambda.
Task<> EnemySpawnerService::CallWhenReady(std::function<void()> spawn) {
    co_await WaitUntil(IsReady);
    spawn();
}

SceneObject& EnemySpawnerService::FollowTarget() const {
    return _followTargetTransform ? *_followTargetTransform
                                  : Services::Get<CharacterService>().Characters[0]->Transform();
}

// The ring is around a character picked at random, who need not be the follow target.
Vec3 EnemySpawnerService::RandomRingPoint(float radius) {
    const auto& characters = Services::Get<CharacterService>().Characters;
    const ICharacter* character = characters[Random::Range(0, characters.Count())];
    return EnemyManager::Instance()->GetRandomPositionOnRadius(character->Transform(), radius);
}

// With an origin of (5, 2) and the player at (10, 20), Relative gives (15, 22), AbsoluteX (5, 22)
// and AbsoluteY (15, 2); another mode gives (5, 2). The depth is the player's in each case.
EnemySpawnerService::WavePosition EnemySpawnerService::RetrieveWavePosition(const EnemyWave& enemyWave) const {
    const Vec3 player = FollowTarget().Position();
    const Vec3 absolute{enemyWave.OriginX, enemyWave.OriginY, player.z};
    const std::string& mode = enemyWave.PositionMode;
    if (mode.empty() || mode == "Relative")
        return {absolute + Vec3(player.x, player.y, 0), true};
    if (mode == "AbsoluteX")
        return {absolute + Vec3(0, player.y, 0), false};
    if (mode == "AbsoluteY")
        return {absolute + Vec3(player.x, 0, 0), false};
    return {absolute, true};
}

// Places one enemy at the given point, or else on a ring around a random character, and adds the
// offset to either. An enemy that lands off the map or on an obstacle is dropped, not moved
// elsewhere.
void EnemySpawnerService::SpawnEnemy(const EnemyWave& wave, EnemyType enemyType, std::optional<Vec3> spawnPosition,
                                     bool isSwarm, bool rndRadius, float radiusOffsetRange, Vec3 offsetPosition) {
    if (!IsReady()) {
        // The row is copied because the caller's may be gone when the wait ends. The task keeps
        // the copy's address, so _earlyRows must not move its elements as it grows.
        const EnemyWave* kept = &_earlyRows.emplace_back(wave);
        StartTask(this, CallWhenReady([=, this] {
                      SpawnEnemy(*kept, enemyType, spawnPosition, isSwarm, rndRadius, radiusOffsetRange,
                                 offsetPosition);
                  }));
        return;
    }

    // A ring of 20 with a range of 4 comes out between 16 and 24, drawn anew for each enemy.
    const float ring = RingRadius(wave) + (rndRadius ? Random::Range(-radiusOffsetRange, radiusOffsetRange) : 0);
    Vec3 position = (spawnPosition ? *spawnPosition : RandomRingPoint(ring)) + offsetPosition;
    // Done before the tests below, which must see the final point. A boss is left out, as his
    // position serves only the map test: StartBossArrival finds his place from the player.
    if (!EnemyExtensions::IsBoss(enemyType))
        position = _spacing.Place(position);
    if (IsOffTheMap(position))
        OrrowinLogger::LogWarning(OffTheMapWarning(position, wave) + DescribeLimits());
    else if (IsOnObstacle(enemyType, position))
        return;
    else if (EnemyExtensions::IsBoss(enemyType))
        SpawnBoss(wave, enemyType);
    else
        TakeFromPool(wave, enemyType, position, isSwarm);
}

// Unlike SpawnEnemy, this neither waits for readiness nor tests for obstacles, so it must be
// called once IsReady holds.
void EnemySpawnerService::SpawnSingleEnemy(const EnemyWave& wave, EnemyType enemyType, Vec3 spawnPosition,
                                           bool isSwarm) {
    spawnPosition = _spacing.Place(spawnPosition);
    if (IsOffTheMap(spawnPosition))
        OrrowinLogger::LogWarning(OffTheMapWarning(spawnPosition, wave));
    else
        TakeFromPool(wave, enemyType, spawnPosition, isSwarm);
}

bool EnemySpawnerService::IsOnObstacle(EnemyType kind, Vec3 position) const {
    // Flying enemies may start over an obstacle, and a boss does not appear at this position.
    if (EnemyExtensions::IsFlying(kind) || EnemyExtensions::IsBoss(kind)) {
        if (OrrowinLogger::IsLogEnemiesEnabled)
            OrrowinLogger::LogEnemies(fmt::format("Spawn enemy on {} not colliding", Describe(position)));
        return false;
    }
    const Collider* obstacle = Physics::OverlapCircle(ToVec2(position), _radius, Layers::Obstacles);
    // The flag is tested before the message is built, which spares the formatting for each spawn
    // when the log is off.
    if (obstacle && OrrowinLogger::IsLogEnemiesEnabled)
        OrrowinLogger::LogEnemies(
            fmt::format("EnemySpawnerService => Enemy {} spawn position overlaps with object {} {}, radius {}",
                        EnumName(kind), obstacle->Host().name, Describe(position), _radius),
            obstacle);
    return obstacle;
}

void EnemySpawnerService::TakeFromPool(const EnemyWave& row, EnemyType kind, Vec3 position, bool isSwarm) {
    EnemyManager& manager = *EnemyManager::Instance();
    IPoolController* const pool = manager.Pool();
    PooledObject* const pooled = pool ? pool->Acquire() : nullptr;
    // With no pooled object to be had, the enemy is left out and not counted.
    if (!pooled)
        return;

    SceneObject& object = *pooled->gameObj;
    // Moved before it is switched on, so it is never active at the place where it was last used.
    object.SetPosition(position);
    object.SetActive(true);
    if (OrrowinLogger::IsLogEnemiesEnabled)
        OrrowinLogger::LogEnemies(fmt::format("Spawn enemy on {}", Describe(position)), &object);

    EnemyController& enemy = *object.Get<EnemyController>();
    enemy.PooledObjectDestroySignal = [pool, pooled] { pool->Return(pooled); }; // the pool owns both it and the enemy
    SceneObject& target = FollowTarget();
    // Fixed at the moment of spawning: from (10, 0) with the target at (0, 0) it is (-1, 0).
    // Others get none.
    const auto swarmDirection = isSwarm ? std::optional(Normalized(target.Position() - position)) : std::nullopt;
    const EnemyStrength strength = EnemyStrength::Of(row);
    // An enemy that fails to initialize is neither counted nor handed to the manager.
    if (!enemy.InitializeEnemy(row, kind, strength.health, strength.damage, &target, row.AttackStrategy, position,
                               strength.speed, _radius, swarmDirection))
        return;
    ++TotalEnemiesSpawned;
    manager.AddEnemyController(enemy);
}

// Clears the stage for a boss: the timetable is reset, IsSpawning turns false at once and the
// other enemies are removed. The boss is noted in _bosses, from which Room works out how many more
// may come.
void EnemySpawnerService::SpawnBoss(const EnemyWave& row, EnemyType kind) {
    if (EnemyBossController* boss = StartBossArrival(row, kind, _radius, FollowTarget())) {
        _bosses.emplace_back(boss);
        ++TotalEnemiesSpawned;
    }
    Services::Get<WaveTimetable>().Reset();
    _repeatsEnd = 0;
    EnemyManager::Instance()->DeSpawnAllEnemies();
}

void EnemySpawnerService::CreateDebugText(Vec3 position, std::string text) const {
    SceneObject& label = CreateObject("DebugText");
    label.SetPosition(position);
    label.Add<WorldText>(std::move(text), DebugTextSize);
}

} // namespace Game
