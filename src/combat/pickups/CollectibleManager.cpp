/*
 * Takes pick-ups from the pool, fills them and lists them until they go back. A spawn runs through
 * TakeFromPool, Fill, activation and Enlist; DestroyCollectible undoes it. The lists drive the
 * rest: the number of green and blue gems decides when a red one appears, and the arrow chooses
 * among the listed chests. Crates take a shorter path that enlists nothing, and their contents
 * come back through OnCrateOpened as ordinary spawns. InitializeCollectibleManager has to run
 * before the first kill, since it registers for enemy deaths and loads the drop tables.
 */
#include "combat/pickups/CollectibleManager.h"

#include "combat/characters/PlayerManager.h"
#include "combat/pickups/CollectibleController.h"
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "core/pools/PoolItem.h"
#include "core/pools/PoolManager.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyEvents.h"
#include "enemies/world/GoalDirectionIndicator.h"
#include "platform/audio/AudioService.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr float Scatter = 0.5f;         // units, on each axis
constexpr float CrateCoinDelay = 0.75f; // seconds
// Each coin of a crate is an object of its own; more than this is a fault of the data, and would stall the frame.
constexpr int MostCoinsInACrate = 200;

} // namespace

ScriptableCollectiblesConfig& CollectibleManager::CollectiblesConfig() {
    if (!ConfigMap::collectiblesConfig)
        throw std::runtime_error("the collectibles configuration is not loaded");
    return *ConfigMap::collectiblesConfig;
}

// The controller also uses this rule to decide which pick-ups wait for a close touch, so a type
// added here changes both.
bool CollectibleManager::IsNeedsToBeInCrate(CollectibleType type) {
    return type == CollectibleType::Health || type == CollectibleType::Coin || type == CollectibleType::PowerUp;
}

void CollectibleManager::InitializeCollectibleManager() {
    const GameDataInstance& data = GameDataManager::Instance()->GameDataInstance();
    LevelingData = data.LevelingData;
    EnemyEvents::OnEnemyDeath.Register<&CollectibleManager::OnEnemyKilled>(this);
    // The map's population brings its own weights with the level data, so it may start before the
    // drop tables are loaded.
    StartTask(GenerateRandomCollectiblesToMap(data.CollectiblesInLevelData));
    if (_loadCollectiblesConfigFromCSV)
        LoadDropRates();
}

void CollectibleManager::OnDisable() {
    EnemyEvents::OnEnemyDeath.Unregister<&CollectibleManager::OnEnemyKilled>(this);
}

int CollectibleManager::GetMaxXpForLevel(int level) const {
    // An empty table would give clamp an upper bound of -1, below its lower one, which is
    // undefined. With 10 entries, level 12 reads entry 9 and level -1 reads entry 0.
    if (LevelingData.empty())
        throw std::runtime_error("the experience table is empty");
    return LevelingData[std::clamp(level, 0, static_cast<int>(LevelingData.size()) - 1)];
}

CollectibleController* CollectibleManager::SpawnCollectible(CollectibleType spawnType, Vec3 position,
                                                            const CollectibleSpawnOptions& options) {
    const Vec3 offset{Random::Range(-Scatter, Scatter), Random::Range(-Scatter, Scatter), 0};
    CollectibleController* collectible = TakeFromPool(spawnType, position + offset);
    if (!collectible)
        return nullptr;
    // Comes before the trigger is switched on, and before Enlist, which sorts by the type set
    // here.
    Fill(*collectible, spawnType, options);

    Collider& trigger = collectible->Collider2D();
    // While the trigger is off, neither a touch nor the magnet can take it.
    trigger.SetEnabled(options.activateDelay <= 0);
    if (options.activateDelay > 0)
        Tweens::DelayedCall(
            collectible, options.activateDelay, [&trigger] { trigger.SetEnabled(true); }, TweenClock::Game);
    collectible->Host().SetActive(true);
    collectible->PopIn();
    collectible->LeaveObstacles();

    // A debug spawn thus neither counts towards the gem limit nor draws the arrow.
    if (!options.isFromDebug)
        Enlist(*collectible);
    // Starting chests are left out, as the population task sets the arrow once at its end.
    if (spawnType == CollectibleType::Chest && !options.isFromStart)
        PointAtNearestChest();
    return collectible;
}

CollectibleController* CollectibleManager::SpawnCrate(Vec3 spawnPos, CollectibleType insideType, int value,
                                                      std::optional<PowerUpType> powerUpType) {
    CollectibleController* crate = TakeFromPool(CollectibleType::Crate, spawnPos);
    if (!crate) {
        OrrowinLogger::LogWarning("Collectible object Crate pool is null");
        return nullptr;
    }
    const bool isPowerUp = insideType == CollectibleType::PowerUp;
    if (insideType == CollectibleType::Chest)
        OrrowinLogger::LogWarning("You are trying to spawn chest inside from Crate, this is not allowed");
    else if (!isPowerUp || powerUpType)
        crate->Initialize(insideType, value, isPowerUp ? powerUpType : std::nullopt, {}, /*isCrate=*/true);
    crate->Collider2D().SetEnabled(true);
    crate->Host().SetActive(true);
    crate->LeaveObstacles();
    return crate;
}

CollectibleController* CollectibleManager::TakeFromPool(CollectibleType type, Vec3 position) {
    // The pool is found by the name of the type, and DestroyCollectible has to return the object
    // under the same name.
    PooledObject* pooled = PoolManager::Instance()->Instantiate(EnumName(type));
    if (!pooled)
        return nullptr;
    Component* main = pooled->poolItem ? pooled->poolItem->PoolItemClass() : nullptr;
    CollectibleController* collectible = main ? main->As<CollectibleController>() : nullptr;
    if (!collectible) {
        OrrowinLogger::LogError("CollectibleController not found on " + pooled->gameObj->name);
        return nullptr;
    }
    collectible->pooledObject = pooled;
    pooled->gameObj->SetPosition(position);
    return collectible;
}

void CollectibleManager::Fill(CollectibleController& collectible, CollectibleType type,
                              const CollectibleSpawnOptions& options) {
    // A power-up from a crate lands here with its type settled, so none is drawn and
    // NumPowerUpSpawned is not raised.
    if (options.powerUpType) {
        collectible.Initialize(type, options.value, options.powerUpType);
    } else if (type == CollectibleType::Chest) {
        ++Counters.NumChestSpawned;
        const ChestType grade = options.chestType ? *options.chestType : GetChestDropType();
        collectible.Initialize(type, options.value, {}, grade, /*isCrate=*/false, options.isDrop);
    } else if (type == CollectibleType::PowerUp) {
        ++Counters.NumPowerUpSpawned;
        collectible.Initialize(type, options.value, GetPowerUpDrop());
    } else if (type == CollectibleType::Health) {
        ++Counters.NumHealthSpawned;
        collectible.Initialize(type, options.value);
    } else {
        collectible.Initialize(type, GetCollectibleValue(type));
    }
    if (IsGem(type))
        ++Counters.NumGemSpawned;
}

void CollectibleManager::Enlist(CollectibleController& collectible) {
    _activeCollectibles.emplace_back(collectible);
    // The red gem stays out of _activeGems and so takes no place under the limit. The pointer lets
    // later kills add to its value.
    if (collectible.Is(CollectibleType::RedGem))
        _spawnedRedGemController = collectible;
    else if (IsGem(collectible.CollectibleType()))
        _activeGems.emplace_back(collectible);
}

// For coins the value is a number of objects, each worth the configured amount; otherwise it
// passes to the single pick-up that appears. A crate of 30 gives 30 coins, one of 500 gives 200
// and an error, one of 0 gives none.
void CollectibleManager::OnCrateOpened(Vec3 position, CollectibleType type, int value,
                                       std::optional<PowerUpType> powerUpType) {
    if (type != CollectibleType::Coin) {
        SpawnCollectible(type, position, {.powerUpType = powerUpType, .value = value});
        return;
    }
    if (value > MostCoinsInACrate)
        OrrowinLogger::LogError(fmt::format("A crate holds {} coins; it gives {}", value, MostCoinsInACrate));
    for (int i = 0; i < std::min(value, MostCoinsInACrate); ++i)
        SpawnCollectible(type, position, {.activateDelay = CrateCoinDelay});
}

void CollectibleManager::DestroyCollectible(CollectibleController& collectible, PooledObject* pooledObject) {
    const CollectibleType type = collectible.CollectibleType();
    // A chest has to leave the list before the arrow is set, or the arrow could choose the one
    // just taken.
    std::erase(_activeCollectibles, &collectible);
    if (IsGem(type))
        std::erase(_activeGems, &collectible);
    if (type == CollectibleType::Chest)
        PointAtNearestChest();
    PoolManager::Instance()->Destroy(EnumName(type), pooledObject);
}

// Null without a listed chest. Squared distances rank as true ones do, and of two equally near the
// first listed wins.
CollectibleController* CollectibleManager::GetNearestChest() const {
    const Vec3 player = PlayerManager::Instance()->Host().Position();
    CollectibleController* nearest = nullptr;
    float least = INFINITY;
    for (CollectibleController* collectible : _activeCollectibles) {
        const float distance = SqrLength(collectible->Host().Position() - player);
        if (collectible->Is(CollectibleType::Chest) && distance < least) {
            nearest = collectible;
            least = distance;
        }
    }
    return nearest;
}

// Runs as chests come and go, not as the player walks, so the arrow holds its target in between.
// It is made on first need and then reused.
void CollectibleManager::PointAtNearestChest() {
    const CollectibleController* chest = GetNearestChest();
    Ref<GoalDirectionIndicator>& indicator = _chestGoalDirectionIndicator;
    if (!chest) {
        if (indicator)
            indicator->StopFollowing();
        return;
    }
    if (!indicator)
        indicator = Instantiate(_chestGoalDirectionIndicatorPrefab).Get<GoalDirectionIndicator>();
    if (indicator->IsFollowing())
        indicator->UpdateTarget(&chest->Host());
    else
        indicator->StartFollowing(&PlayerManager::Instance()->Host(), &chest->Host());
}

void CollectibleManager::AddRedGemValueToPlayer(int value) {
    PlayerManager::Instance()->AddXp(value);
    // While this is set, kills drop no randomly drawn gems.
    _spawnedRedGemController = nullptr;
}

void CollectibleManager::PlayGreenGemAudio() const {
    Engine::Get<AudioService>().Play(greenGem);
}

void CollectibleManager::PlayBlueGemAudio() const {
    Engine::Get<AudioService>().Play(blueGem);
}

void CollectibleManager::PlayCoinsAudio() const {
    Engine::Get<AudioService>().Play(coins);
}

} // namespace Game
