#pragma once

#include <map>

#include "core/Singleton.h"
#include "core/pools/IPoolController.h"
#include "platform/base/FastArray.h"

namespace Game {

class PoolControllerList;

namespace PoolEvents {
inline Event<> OnPoolReady;
}

// Builds the game scene's pools and hands them out by name: that of the item's weapon, effect or collectible kind, or
// "Enemy", "EnemyBoss" or "DamageText". Set-up starts a frame after the scene does, so that the items' builders and
// Awake can read ConfigMap.
class PoolManager : public Singleton<PoolManager> {
public:
    using Pools = std::map<std::string, Ref<IPoolController>, std::less<>>;
    static constexpr int EnemyIDRandomSeed = 123123321;

    std::vector<PoolData> poolDataList;

    explicit PoolManager(std::vector<PoolData> pools = {}) : poolDataList(std::move(pools)) {}

    bool IsReady() const { return !_isSettingUp; }
    const Pools& ActivePools() const { return _activePools; }
    const std::vector<PoolData>& GetPoolDataList() const { return poolDataList; }

    // Null for a name without a pool. Keep the result in a Ref.
    IPoolController* GetPool(std::string_view poolName) const;
    PoolControllerList* GetPoolListBased(std::string_view poolName) const;
    int GetCurrentIndex(std::string_view poolName) const;

    // An inactive item; null during set-up, and with an error for a name without a pool.
    PooledObject* Instantiate(std::string_view poolName);
    // Deactivates the item and returns it.
    void Destroy(std::string_view poolName, PooledObject* pooledObject);

    // Adds a pool of one item, named after its template.
    Routine CreatePool(AssetReference<Template> assetReference);

    // Tells enemies apart in hit cool-downs. The ids repeat every 2,000.
    int GetEnemyID();

    void OnEnable() override;

private:
    Routine SetUp();
    void SetUpPool(const PoolData& data, size_t position);
    IPoolController& MakeController(PoolType type);
    void Register(const std::string& name, IPoolController& pool);
    void FillEnemyIDs();

    Pools _activePools;
    bool _isSettingUp = true;
    FastArray<int> _enemyIDArray{2000};
};

} // namespace Game
