#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/pickups/CollectibleCounters.h"
#include "combat/pickups/CollectiblesInLevelData.h"
#include "combat/pickups/ICollectible.h"
#include "core/Singleton.h"
#include "core/helpers/Helpers.h"
#include "enemies/DamageType.h"
#include "enemies/EnemyType.h"
#include "platform/scene/Template.h"

namespace Game {

class CollectibleController;
class EnemyBase;
class GoalDirectionIndicator;
struct PooledObject;
struct ScriptableCollectiblesConfig;

// The particulars of one spawn. A power-up or chest of no given type draws one.
struct CollectibleSpawnOptions {
    float activateDelay = 0; // game seconds before it can be taken
    std::optional<PowerUpType> powerUpType{};
    std::optional<ChestType> chestType{};
    int value = 0;            // gems and coins take theirs from the configuration instead
    bool isFromDebug = false; // stays off the lists
    bool isFromStart = false; // part of the map's population
    bool isDrop = false;      // a chest with an arrow over it
};

// Everything that lies on the ground: what enemies drop, what the map holds at the start and what crates let out. It
// also keeps the arrow to the nearest chest and the experience table.
class CollectibleManager : public Singleton<CollectibleManager> {
public:
    // Set by the builder
    Template _chestGoalDirectionIndicatorPrefab;
    std::string greenGem, blueGem, coins; // sounds
    bool _loadCollectiblesConfigFromCSV = true;

    std::vector<int> LevelingData;
    CollectibleCounters Counters;

    static ScriptableCollectiblesConfig& CollectiblesConfig();
    static bool IsGem(CollectibleType type) { return IsCollectibleGem(type); }
    static bool IsNeedsToBeInCrate(CollectibleType type);

    // Once a run, when the game database is there.
    void InitializeCollectibleManager();
    // For a fresh run.
    void GenerateGemsAroundPlayer();
    // Past the end of the table, its last entry serves.
    int GetMaxXpForLevel(int level) const;

    // Lying or flying, without the crates.
    const std::vector<Ref<CollectibleController>>& ActiveCollectibles() const { return _activeCollectibles; }
    bool IsRedGemSpawned() const { return _spawnedRedGemController; }
    CollectibleController* GetNearestChest() const;

    // These two give null when the pool has nothing. The first scatters by up to half a unit.
    CollectibleController* SpawnCollectible(CollectibleType spawnType, Vec3 position,
                                            const CollectibleSpawnOptions& options = {});
    CollectibleController* SpawnCrate(Vec3 spawnPos, CollectibleType insideType, int value,
                                      std::optional<PowerUpType> powerUpType = {});
    void SpawnGemCollectible(Vec3 position, GemDropRateType dropRateType,
                             std::optional<CollectibleType> overrideType = {});
    void SpawnChestOnKillElite(Vec3 spawnPos);

    // For the collectibles
    void OnCrateOpened(Vec3 position, CollectibleType type, int value, std::optional<PowerUpType> powerUpType);
    void DestroyCollectible(CollectibleController& collectible, PooledObject* pooledObject);
    void AddRedGemValueToPlayer(int value);
    void PlayGreenGemAudio() const;
    void PlayBlueGemAudio() const;
    void PlayCoinsAudio() const;

    // Weighted draws. An empty table gives the first member of its enum.
    CollectibleType GetRandomGemType(GemDropRateType gemDropRateType) const;
    PowerUpType GetRandomPowerUpType() const { return Helpers::GetOptionValue(_powerUpRateOptions); }
    PowerUpType GetPowerUpDrop() const { return GetRandomPowerUpType(); }
    ChestType GetChestDropType() const { return Helpers::GetOptionValue(_chestRateOptions); }
    ChestType GetChestDropFromEliteType() const { return Helpers::GetOptionValue(_chestDropFromEliteRateDrop); }
    // Green and blue gems draw theirs, from 1 up to the configured value.
    static int GetCollectibleValue(CollectibleType type);
    static std::optional<CollectibleType> GetCollectibleDrop(EnemyType enemyType);

    void TrackGameEvents() { Counters.Report(); }
    void ResetTrackGameEvents() { Counters = {}; }

    void OnDisable() override;

private:
    template <class T>
    using Options = std::vector<Helpers::OptionData<T>>;

    void LoadDropRates();
    void OnEnemyKilled(EnemyBase& enemy, DamageType damageType, Vec3 direction);
    CollectibleController* TakeFromPool(CollectibleType type, Vec3 position);
    void Fill(CollectibleController& collectible, CollectibleType type, const CollectibleSpawnOptions& options);
    void Enlist(CollectibleController& collectible);
    void PointAtNearestChest();
    Task<> GenerateRandomCollectiblesToMap(CollectiblesInLevelData level);
    void Populate(const CollectibleSpawnData& group, const std::vector<Vec2>& positions);

    Ref<GoalDirectionIndicator> _chestGoalDirectionIndicator;
    std::vector<Ref<CollectibleController>> _activeCollectibles;
    std::vector<Ref<CollectibleController>> _activeGems; // the green and blue ones
    Ref<CollectibleController> _spawnedRedGemController;

    std::array<Options<CollectibleType>, 4> _gemRateOptions; // by GemDropRateType
    Options<PowerUpType> _powerUpRateOptions;
    Options<ChestType> _chestRateOptions;
    Options<ChestType> _chestDropFromEliteRateDrop{
        {ChestType::Bronze, 85}, {ChestType::Silver, 10}, {ChestType::Gold, 5}};
};

} // namespace Game
