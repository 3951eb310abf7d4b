/*
 * Loads a pool's template and clones it into inactive items under the pool's own object. The
 * derived pools call CreateItems again to grow and learn of each new item through OnItemCreated.
 */
#include "core/pools/IPoolController.h"

#include "core/pools/PoolItem.h"

namespace Game {

AssetHandle<Template> IPoolController::InitializePool(const PoolData& poolData) {
    _poolData = poolData;
    const AssetHandle<Template> load = poolData.AssetReference.Load();
    _template = load.Result();
    // At least one, because only a clone can tell the pool's name.
    CreateItems(std::max(poolData.InitialElementCount, 1));
    return load;
}

std::string IPoolController::ItemName() const {
    const PoolItem* item = _items.empty() ? nullptr : _items.front().poolItem.Get();
    return item ? item->PoolItemName() : _template ? _template->name : "";
}

void IPoolController::CreateItems(int count) {
    // Without a loaded template nothing is made and the pool stays empty. Numbers start at 1 again
    // in each batch.
    for (int number = 1; _template && number <= count; ++number) {
        SceneObject& object = Instantiate(*_template, &Host());
        object.name = fmt::format("{} {}", object.name, number);
        object.SetActive(false);
        object.EndLife();
        // A deque keeps its elements in place when it grows at the end, so pointers to items
        // already handed out stay valid.
        PooledObject& item = _items.emplace_back();
        item.gameObj = object;
        item.poolItem = object.Get<PoolItem>();
        OnItemCreated(item);
    }
}

} // namespace Game
