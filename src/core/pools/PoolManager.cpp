/*
 * Builds a pool for each entry of poolDataList, files it under the name its items give, and serves
 * takes and returns by that name. SetUp runs as a routine from OnEnable and announces OnPoolReady
 * only when every entry has its pool. Each pool is a controller component on a child object, and
 * _activePools maps names to them. Enemy ids come from a separate store that is refilled when used
 * up.
 */
#include "core/pools/PoolManager.h"

#include "core/OrrowinLogger.h"
#include "core/assets/AddressableAssetsCatalogManager.h"
#include "core/pools/PoolControllerList.h"
#include "core/pools/PoolControllerStack.h"

namespace Game {

// The flag falls only at the end of SetUp, so enabling the manager again before that starts the
// routine anew.
void PoolManager::OnEnable() {
    if (_isSettingUp)
        StartRoutine(SetUp());
}

Routine PoolManager::SetUp() {
    co_await NextFrame();
    // A routine started again after the pools were built must not build them twice.
    if (_activePools.empty())
        for (size_t i = 0; i < poolDataList.size(); ++i)
            SetUpPool(poolDataList[i], i);
    // A run must not start without one of its pools; the error says which.
    if (_activePools.size() < poolDataList.size())
        co_return;

    FillEnemyIDs();
    co_await WaitForSeconds(0.1f);
    // Lowered before the event, so that listeners find the setup finished.
    _isSettingUp = false;
    PoolEvents::OnPoolReady.Invoke();
}

// On each failure the entry gets no pool in the map, so SetUp counts too few and stops.
void PoolManager::SetUpPool(const PoolData& data, size_t position) {
    const std::string type = EnumName(data.PoolType);
    if (!data.AssetReference)
        return OrrowinLogger::LogError(fmt::format("Pool {} {} has no asset reference", type, position));
    IPoolController& pool = MakeController(data.PoolType);
    OrrowinLogger::Log(fmt::format("Setup pool {} {}", type, data.AssetReference.Key()));
    if (!pool.InitializePool(data).Succeeded())
        return OrrowinLogger::LogError("PoolController is null for " + data.AssetReference.Key());
    // The name can be asked for only now, because InitializePool makes the clones that tell it.
    pool.PoolName = pool.ItemName();
    Register(pool.PoolName, pool);
}

// The catalog may bring its own controller objects; an empty one serves as well.
IPoolController& PoolManager::MakeController(PoolType type) {
    if (type != PoolType::StackBased && type != PoolType::ArrayBased)
        throw std::out_of_range("There is no pool type " + EnumName(type));
    const bool isStack = type == PoolType::StackBased;
    std::shared_ptr<Template> recipe;
    if (const Ref<AddressableAssetsCatalogManager> catalogs = AddressableAssetsCatalogManager::Instance()) {
        const PoolAddressableAssetsCatalog& catalog = catalogs->catalogCollection.Pool;
        recipe = (isStack ? catalog.PoolControllerStackRef : catalog.PoolControllerArrayRef).Load().Result();
    }
    // GetOrAdd below uses the controller that the recipe brings, or adds one to a bare object.
    SceneObject& object = recipe ? Platform::Instantiate(*recipe, &Host()) : Host().CreateChild("Pool");
    if (isStack)
        return object.GetOrAdd<PoolControllerStack>();
    return object.GetOrAdd<PoolControllerList>();
}

void PoolManager::Register(const std::string& name, IPoolController& pool) {
    pool.Host().name = name + " Pool";
    // emplace keeps the first pool of a name; a second one cannot be reached by name and is
    // missing from the count in SetUp.
    if (!_activePools.emplace(name, pool).second)
        OrrowinLogger::LogError("There is more than one pool named " + name);
}

// The pool holds one item and never grows, as the counts 1, 0, 0 say. It is registered under the
// template's name, not the one its item would give.
Routine PoolManager::CreatePool(AssetReference<Template> assetReference) {
    IPoolController& pool = MakeController(PoolType::StackBased);
    if (const AssetHandle<Template> load = pool.InitializePool({assetReference, 1, 0, 0}); load.Succeeded())
        Register(load.Result()->name, pool);
    co_return;
}

// Returns null for an unknown name and logs nothing, so callers must check.
IPoolController* PoolManager::GetPool(std::string_view poolName) const {
    const auto found = _activePools.find(poolName);
    return found == _activePools.end() ? nullptr : found->second.Get();
}

PoolControllerList* PoolManager::GetPoolListBased(std::string_view poolName) const {
    // A dynamic_cast of null is null, so an unknown name and a stack-based pool give the same
    // answer.
    return dynamic_cast<PoolControllerList*>(GetPool(poolName));
}

int PoolManager::GetCurrentIndex(std::string_view poolName) const {
    const IPoolController* pool = GetPool(poolName);
    // -1 can mean an unknown name, a manager that is not ready or a stack-based pool.
    return pool && IsReady() ? pool->CurrentIndex : -1;
}

// Null has three causes: the manager is not ready, the name is unknown, or the pool is exhausted.
// Only the unknown name is logged here.
PooledObject* PoolManager::Instantiate(std::string_view poolName) {
    if (!IsReady())
        return nullptr;
    if (IPoolController* pool = GetPool(poolName))
        return pool->Acquire();
    OrrowinLogger::LogError(fmt::format("Pool {} is not found", poolName));
    return nullptr;
}

void PoolManager::Destroy(std::string_view poolName, PooledObject* pooledObject) {
    // Done here because a list-based pool does not deactivate what it takes back; it also hides
    // the object when the name is unknown.
    if (pooledObject && pooledObject->gameObj)
        pooledObject->gameObj->SetActive(false);
    if (IPoolController* pool = GetPool(poolName))
        pool->Return(pooledObject);
    else
        OrrowinLogger::LogError(fmt::format("Pool {} is not found", poolName));
}

// Takes ids from the front and refills an empty store first, so there is one to give even before
// SetUp has filled it.
int PoolManager::GetEnemyID() {
    if (_enemyIDArray.IsEmpty())
        FillEnemyIDs();
    const int id = _enemyIDArray[0];
    _enemyIDArray.RemoveAt(0);
    return id;
}

void PoolManager::FillEnemyIDs() {
    // A new generator from the same seed starts the same sequence, so each refill gives the same
    // ids in the same order.
    RandomGenerator generator(EnemyIDRandomSeed);
    _enemyIDArray.Clear();
    while (_enemyIDArray.Count() < _enemyIDArray.Capacity())
        _enemyIDArray.Add(generator.Range(0, INT32_MAX));
}

} // namespace Game
