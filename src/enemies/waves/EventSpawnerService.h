#pragma once

#include "core/Prelude.h"
#include "enemies/DamageType.h"

namespace Game {

class EnemyBase;
struct EnemyWave;

// Runs the rows that script a level instead of bringing enemies: warnings, banter, the ring of fire, and the showdown,
// in which the level clock stands until as many enemies are killed as appeared since it began.
class EventSpawnerService : public Service {
public:
    // A name that is no kind of event does nothing.
    void SpawnEvent(const EnemyWave& wave);
    // Forgets the last run's event.
    void Reset();

    void OnSpawnFireCircle();
    void RemoveFireCircle();
    void OnSpawnWarning(const EnemyWave& wave);

    void Preprocess() override;
    void Postprocess() override;

private:
    void StartEvent(const EnemyWave& wave);
    void StopTime();
    void EndEvent();
    Task<> EndWhenNobodyIsLeft();
    void EnemyCreated(const EnemyWave& wave, Vec3 position);
    void EnemyDeath(EnemyBase& enemy, DamageType damageType, Vec3 direction);
    void LogState(std::string_view what, const EnemyWave& wave) const;

    Ref<SceneObject> _ringOfFire, _spawnEffect;
    bool _eventStarted = false;
    int _numEnemiesSpawnedDuringEvent = 0; // less the kills since, so it may fall below 0
    TaskHandle _watch;
};

} // namespace Game
