#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "enemies/DamageType.h"
#include "enemies/EnemyRegistry.h"
#include "enemies/SafeAreaInfo.h"
#include "platform/ui/UIState.h"

namespace Game {

class EnemyController;
class EnemySpawningTrigger;
class IPoolController;
struct EnemyWave;
struct LevelData;
struct ScriptableEnemyConfig;

// Everything that concerns all enemies of a run: their pool and tuning, who is alive, the level's timetable and trigger
// volumes, the queries by which weapons and the companion aim, and the damage dealt. It hosts the routines of the
// timetable and of its formations, so resetting the timetable ends them all.
class EnemyManager : public Singleton<EnemyManager> {
public:
    float FollowSpeed = 0;
    float SwarmSpeed = 0;
    bool showDebug = false;         // shows the next wave on the overlay
    float globalSpawningFactor = 1; // multiplies the first burst of CircleRnd rows

    int TotalDamageInflictedToEnemies = 0;
    int TotalDamageInflictedToEnemiesByAICO = 0;
    int TotalDamageInflictedToEnemiesByPlayer = 0;

    int FrameIntervalEnemyMovement = 4; // physics steps from one steering to the next
    float TimeToNaturalDeath = 50;      // seconds of game time, for rows whose enemies die of age

    UIState bossWarningUIState;
    Ref<SceneObject> TriggersParent; // the loaded map's

    // Margins of the screen in which an enemy does not count as visible, in percent.
    float BorderPercentageX = 2;
    float BorderPercentageTop = 10;
    float BorderPercentageBottom = 10;

    // Once in a run, when the pools, the configuration and the game attributes are there.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    IPoolController* Pool() const;
    const ScriptableEnemyConfig& Config() const;
    bool UseEnemyOriginalScale() const { return _useEnemyOriginalScale == 1; }

    // The timetable. Rows are not copied: they must outlast the run. A resumed run drops those before `resumeTime`.
    void SetupWaves(const LevelData& level, std::optional<float> resumeTime = {});
    void SpawnEnemyWave(const EnemyWave& row);
    // Brings the first row alone, at once.
    void SetupTutorialWaves(const LevelData& level);
    // Where a row of the level stands in the game database, such as "LevelData[0].Data[12]".
    std::string PlaceOf(const EnemyWave& row) const;
    EnemySpawningTrigger* FindTriggerByName(std::string_view name) const;
    // Zero for a trigger that the map lacks.
    Vec3 GetTriggerPosition(std::string_view name) const;

    // The live enemies. Bosses are not among them.
    void AddEnemyController(EnemyBase& enemy) { _activeEnemies.Add(enemy); }
    void RemoveEnemyController(EnemyBase& enemy) { _activeEnemies.Remove(enemy); }
    std::vector<EnemyBase*> GetActiveEnemies() const { return _activeEnemies.All(); }
    int GetActiveEnemiesAmount() const { return _activeEnemies.Count(); }
    int GetActiveElitesAmount() const { return _activeEnemies.EliteCount(); }
    int GetCountOfEnemyType(EnemyType type) const { return _activeEnemies.CountOf(type); }
    void DeSpawnAllEnemies();

    // Enemies and bosses within the radius that are well on screen. One list serves every caller for half a second,
    // whatever they ask for; it is good until the next call.
    const std::vector<Ref<SceneObject>>& GetVisibleEnemies(Vec3 position, float radius);
    void CleaVisibleEnemiesVariables();
    // Nearest first.
    std::vector<Vec3> GetEnemiesDistanceSorted(Vec3 origin, float searchRadius);
    std::vector<Vec3> GetEnemiesBossDistanceSorted(Vec3 origin, float searchRadius) const;
    std::vector<Vec3> GetBossPosition(Vec3 position, float radius) const;
    std::vector<EnemyController*> GetColliders(Vec3 position, float radius) const;
    // A radius that is not above 0 means the configured spawn radius.
    Vec3 GetRandomPositionOnRadius(const SceneObject& target, float spawnRadius) const;

    // Equal sectors, counter-clockwise from +x.
    std::span<const SafeAreaInfo> CalculateSafeAreaBySections(Vec3 position, float radius);
    void ClearSafeAreaInfos(float radius);

    // Adds a hit to the totals; whatever is not the player's counts for the companion.
    void CountDamage(int amount, DamageType damageType);
    void TrackGameEvents() const;
    void ResetTrackGameEvents();

    void Update() override;
    void OnGUI() override;

private:
    static constexpr int SafeAreaSections = 4;
    static constexpr float CheckVisibleEnemiesInterval = 0.5f;

    void FindTriggers();

    bool _isInitialized = false;
    int _useEnemyOriginalScale = 0;
    Ref<IPoolController> _poolController;
    EnemyRegistry _activeEnemies;
    std::map<std::string, Ref<EnemySpawningTrigger>, std::less<>> _triggerDictionary;
    std::span<const EnemyWave> _levelRows; // only compared with, for the run's level may be gone
    std::string _levelPlace;
    std::array<SafeAreaInfo, SafeAreaSections> _safeAreaInfos;
    std::vector<Ref<SceneObject>> _visibleEnemies;
    float _lastTimeCheckedVisibleEnemies = 0; // game time, which runs on when an event stops the level clock
};

} // namespace Game
